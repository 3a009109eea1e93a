// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Checks an SPDX 2.3 JSON document against the rules of the SPDX 2.3 format for
// the fields it uses, with every licence expression parsed against the SPDX
// licence list (spdx-expression-parse, spdx-license-ids and spdx-exceptions
// at the versions in this folder's package-lock.json).
// Usage: node validate-sbom.mjs FILE.spdx.json
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const parse = require('spdx-expression-parse');
const deprecated = new Set(require('spdx-license-ids/deprecated.json'));

const doc = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const errors = [];
const fail = (where, what) => errors.push(`${where}: ${what}`);

const DOCUMENT_FIELDS = new Set(['spdxVersion', 'dataLicense', 'SPDXID', 'name', 'documentNamespace', 'creationInfo',
  'packages', 'relationships', 'hasExtractedLicensingInfos', 'comment', 'externalDocumentRefs', 'files', 'snippets',
  'annotations', 'documentDescribes']);
const PACKAGE_FIELDS = new Set(['SPDXID', 'name', 'versionInfo', 'packageFileName', 'supplier', 'originator',
  'downloadLocation', 'filesAnalyzed', 'packageVerificationCode', 'checksums', 'homepage', 'sourceInfo',
  'licenseConcluded', 'licenseInfoFromFiles', 'licenseDeclared', 'licenseComments', 'copyrightText', 'summary',
  'description', 'comment', 'externalRefs', 'attributionTexts', 'primaryPackagePurpose', 'releaseDate', 'builtDate',
  'validUntilDate', 'annotations', 'hasFiles']);
const PURPOSES = new Set(['APPLICATION', 'FRAMEWORK', 'LIBRARY', 'CONTAINER', 'OPERATING-SYSTEM', 'DEVICE', 'FIRMWARE',
  'SOURCE', 'ARCHIVE', 'FILE', 'INSTALL', 'OTHER']);
const RELATIONSHIPS = new Set(['DESCRIBES', 'DESCRIBED_BY', 'CONTAINS', 'CONTAINED_BY', 'DEPENDS_ON', 'DEPENDENCY_OF',
  'DEPENDENCY_MANIFEST_OF', 'BUILD_DEPENDENCY_OF', 'DEV_DEPENDENCY_OF', 'OPTIONAL_DEPENDENCY_OF',
  'PROVIDED_DEPENDENCY_OF', 'TEST_DEPENDENCY_OF', 'RUNTIME_DEPENDENCY_OF', 'EXAMPLE_OF', 'GENERATES', 'GENERATED_FROM',
  'ANCESTOR_OF', 'DESCENDANT_OF', 'VARIANT_OF', 'DISTRIBUTION_ARTIFACT', 'PATCH_FOR', 'PATCH_APPLIED', 'COPY_OF',
  'FILE_ADDED', 'FILE_DELETED', 'FILE_MODIFIED', 'EXPANDED_FROM_ARCHIVE', 'DYNAMIC_LINK', 'STATIC_LINK',
  'DATA_FILE_OF', 'TEST_CASE_OF', 'BUILD_TOOL_OF', 'DEV_TOOL_OF', 'TEST_OF', 'TEST_TOOL_OF', 'DOCUMENTATION_OF',
  'OPTIONAL_COMPONENT_OF', 'METAFILE_OF', 'PACKAGE_OF', 'AMENDS', 'PREREQUISITE_FOR', 'HAS_PREREQUISITE',
  'REQUIREMENT_DESCRIPTION_FOR', 'SPECIFICATION_FOR', 'OTHER']);
const CHECKSUM_LENGTHS = { SHA1: 40, SHA224: 56, SHA256: 64, SHA384: 96, SHA512: 128, MD5: 32, 'SHA3-256': 64,
  'SHA3-384': 96, 'SHA3-512': 128, 'BLAKE2b-256': 64, 'BLAKE2b-384': 96, 'BLAKE2b-512': 128, BLAKE3: 64 };
const ID = /^SPDXRef-[A-Za-z0-9.-]+$/;

const declared = new Set((doc.hasExtractedLicensingInfos ?? []).map((info) => info.licenseId));
const used = new Set();
function expression(where, value) {
  if (typeof value !== 'string' || value === '') return fail(where, 'no licence expression');
  if (value === 'NONE' || value === 'NOASSERTION') return;
  let tree;
  try {
    tree = parse(value);
  } catch (error) {
    return fail(where, `"${value}" is not an SPDX licence expression of known identifiers (${error.message})`);
  }
  const walk = (node) => {
    if (node.license) {
      if (node.license.startsWith('LicenseRef-')) {
        used.add(node.license);
        if (!declared.has(node.license)) fail(where, `${node.license} is not in hasExtractedLicensingInfos`);
      } else if (deprecated.has(node.license)) {
        fail(where, `${node.license} is a deprecated identifier`);
      }
    } else {
      walk(node.left);
      walk(node.right);
    }
  };
  walk(tree);
}
const url = (value) => { try { return Boolean(new URL(value)); } catch { return false; } };
const actor = (value) => value === 'NOASSERTION' || /^(Person|Organization|Tool): \S/.test(value);

for (const key of Object.keys(doc)) if (!DOCUMENT_FIELDS.has(key)) fail('document', `unknown field ${key}`);
if (doc.spdxVersion !== 'SPDX-2.3') fail('spdxVersion', `"${doc.spdxVersion}", not "SPDX-2.3"`);
if (doc.dataLicense !== 'CC0-1.0') fail('dataLicense', 'must be CC0-1.0');
if (doc.SPDXID !== 'SPDXRef-DOCUMENT') fail('SPDXID', 'must be SPDXRef-DOCUMENT');
if (!doc.name) fail('name', 'missing');
if (!url(doc.documentNamespace) || doc.documentNamespace.includes('#')) fail('documentNamespace', 'not a URI without "#"');
const info = doc.creationInfo ?? {};
if (!/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/.test(info.created ?? '')) fail('creationInfo.created', 'not YYYY-MM-DDThh:mm:ssZ');
if (!Array.isArray(info.creators) || info.creators.length === 0 || !info.creators.every((c) => /^(Person|Organization|Tool): \S/.test(c))) {
  fail('creationInfo.creators', 'each "Person: …", "Organization: …" or "Tool: …", at least one');
}

const ids = new Set(['SPDXRef-DOCUMENT']);
for (const [i, p] of (doc.packages ?? []).entries()) {
  const where = `packages[${i}] ${p.name ?? ''}`;
  for (const key of Object.keys(p)) if (!PACKAGE_FIELDS.has(key)) fail(where, `unknown field ${key}`);
  if (!ID.test(p.SPDXID ?? '')) fail(where, `SPDXID "${p.SPDXID}" is not SPDXRef-[A-Za-z0-9.-]+`);
  if (ids.has(p.SPDXID)) fail(where, `SPDXID ${p.SPDXID} twice`);
  ids.add(p.SPDXID);
  if (!p.name) fail(where, 'no name');
  if (!['NONE', 'NOASSERTION'].includes(p.downloadLocation) && !url(p.downloadLocation)) fail(where, 'downloadLocation');
  if (typeof p.filesAnalyzed !== 'boolean') fail(where, 'filesAnalyzed is not a boolean');
  if (p.filesAnalyzed === false && (p.packageVerificationCode || p.hasFiles)) fail(where, 'files not analysed, yet listed');
  if (p.supplier !== undefined && !actor(p.supplier)) fail(where, `supplier "${p.supplier}"`);
  if (p.homepage !== undefined && !['NONE', 'NOASSERTION'].includes(p.homepage) && !url(p.homepage)) fail(where, 'homepage');
  if (p.primaryPackagePurpose !== undefined && !PURPOSES.has(p.primaryPackagePurpose)) fail(where, 'primaryPackagePurpose');
  for (const c of p.checksums ?? []) {
    const length = CHECKSUM_LENGTHS[c.algorithm];
    if (!length) fail(where, `checksum algorithm ${c.algorithm}`);
    else if (!new RegExp(`^[0-9a-f]{${length}}$`).test(c.checksumValue)) fail(where, `${c.algorithm} value`);
  }
  expression(`${where} licenseConcluded`, p.licenseConcluded);
  expression(`${where} licenseDeclared`, p.licenseDeclared);
  if (typeof p.copyrightText !== 'string' || p.copyrightText === '') fail(where, 'no copyrightText');
}
const describes = [];
for (const [i, r] of (doc.relationships ?? []).entries()) {
  const where = `relationships[${i}]`;
  if (!RELATIONSHIPS.has(r.relationshipType)) fail(where, `relationshipType ${r.relationshipType}`);
  for (const end of [r.spdxElementId, r.relatedSpdxElement]) {
    if (!ids.has(end) && !['NONE', 'NOASSERTION'].includes(end)) fail(where, `${end} is no element of the document`);
  }
  if (r.spdxElementId === 'SPDXRef-DOCUMENT' && r.relationshipType === 'DESCRIBES') describes.push(r.relatedSpdxElement);
}
if (describes.length === 0 && !(doc.documentDescribes ?? []).length) fail('document', 'describes nothing');
for (const [i, x] of (doc.hasExtractedLicensingInfos ?? []).entries()) {
  if (!/^LicenseRef-[A-Za-z0-9.-]+$/.test(x.licenseId ?? '')) fail(`hasExtractedLicensingInfos[${i}]`, 'licenseId');
  if (!x.extractedText) fail(`hasExtractedLicensingInfos[${i}]`, 'no extractedText');
  if (!used.has(x.licenseId)) fail(`hasExtractedLicensingInfos[${i}]`, `${x.licenseId} is used nowhere`);
}

if (errors.length) {
  console.error(errors.join('\n'));
  console.error(`${process.argv[2]}: ${errors.length} errors`);
  process.exit(1);
}
console.log(`${process.argv[2]}: a valid SPDX 2.3 document (${doc.packages.length} packages, ${doc.relationships.length} relationships)`);
