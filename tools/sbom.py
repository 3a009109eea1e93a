#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Writes the release's SPDX 2.3 SBOM (JSON) from the same components as the notices.

Usage: sbom.py OUT NAME VERSION ADDRESS DEVELOPER ARTEFACT=COMPONENTS_JSON...
Each ARTEFACT is a file in OUT's folder; COMPONENTS_JSON is what
`notices.py json` says of it (or "-" for an artefact that holds only the
game's own files). The time is SOURCE_DATE_EPOCH's, so the same release gives
the same document.
"""
import datetime
import hashlib
import json
import os
import re
import sys


def spdx_id(text):
    return "SPDXRef-" + re.sub(r"[^A-Za-z0-9.-]+", "-", text).strip("-")


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def main():
    out, name, version, address, developer = sys.argv[1:6]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    created = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    folder = os.path.dirname(os.path.abspath(out))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "notices.json"),
              encoding="utf-8") as f:
        own = json.load(f)["own"]
    address = address.rstrip("/") + "/"
    own_id = spdx_id(f"{name}-{version}")
    packages = [{
        "SPDXID": own_id, "name": name, "versionInfo": version, "supplier": f"Organization: {developer}",
        "downloadLocation": address, "homepage": address, "filesAnalyzed": False,
        "licenseConcluded": own["license"], "licenseDeclared": own["license"], "copyrightText": own["copyright"],
        "primaryPackagePurpose": "APPLICATION",
    }]
    relationships = []
    extracted = {}
    digests = []
    for argument in sys.argv[6:]:
        artefact, _, components_json = argument.partition("=")
        path = os.path.join(folder, artefact)
        digest = sha256(path)
        digests.append(digest)
        artefact_id = spdx_id(artefact)
        packages.append({
            "SPDXID": artefact_id, "name": artefact, "versionInfo": version, "packageFileName": artefact,
            "supplier": f"Organization: {developer}", "downloadLocation": address + artefact,
            "filesAnalyzed": False, "checksums": [{"algorithm": "SHA256", "checksumValue": digest}],
            "licenseConcluded": "NOASSERTION", "licenseDeclared": "NOASSERTION", "copyrightText": "NOASSERTION",
            "primaryPackagePurpose": "ARCHIVE" if artefact.endswith((".zip", ".tar.gz", ".tar.xz")) else "INSTALL",
        })
        relationships.append({"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                              "relatedSpdxElement": artefact_id})
        relationships.append({"spdxElementId": artefact_id, "relationshipType": "CONTAINS",
                              "relatedSpdxElement": own_id})
        if components_json == "-":
            continue
        with open(components_json, encoding="utf-8") as f:
            components = json.load(f)["components"]
        for c in components:
            cid = spdx_id(f"{artefact}-{c['id']}")
            for term, text in c["extracted"].items():
                extracted.setdefault(term, text)
            package = {
                "SPDXID": cid, "name": c["name"], "supplier": c["supplier"], "downloadLocation": "NOASSERTION",
                "filesAnalyzed": False, "licenseConcluded": c["license"], "licenseDeclared": c["license"],
                "copyrightText": c["copyright"] or "NOASSERTION", "primaryPackagePurpose": "LIBRARY",
                "comment": f"In {artefact}: {' '.join(c['files'])}. Licence texts: {' '.join(c['licence_files'])}.",
            }
            if c["version"]:
                package["versionInfo"] = c["version"]
            if c["source"]:
                package["sourceInfo"] = c["source"]
            packages.append(package)
            relationships.append({"spdxElementId": artefact_id, "relationshipType": "CONTAINS",
                                  "relatedSpdxElement": cid})
    namespace = hashlib.sha256("".join(digests).encode()).hexdigest()[:32]
    document = {
        "spdxVersion": "SPDX-2.3", "dataLicense": "CC0-1.0", "SPDXID": "SPDXRef-DOCUMENT",
        "name": f"{name}-{version}", "documentNamespace": f"{address}spdx/{name.lower()}-{version}-{namespace}",
        "creationInfo": {"created": created, "creators": [f"Organization: {developer}", "Tool: dorvane-sbom.py"]},
        "packages": packages, "relationships": relationships,
    }
    if extracted:
        document["hasExtractedLicensingInfos"] = [
            {"licenseId": term, "name": term[len("LicenseRef-"):], "extractedText": text}
            for term, text in sorted(extracted.items())]
    with open(out, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
