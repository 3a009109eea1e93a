// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "words.h"

#include "catalogue.h"

#include <algorithm>
#include <cctype>

namespace dorvane {

namespace {

// English needs no table: its words are the texts themselves.
const catalogue::Language* inUse = nullptr;

// "de_DE.UTF-8@euro", "de-de" and "de_DE" all name de_DE.
std::string normalTag(std::string_view tag)
{
    // With neither mark present, find_first_of gives npos and substr keeps the whole tag.
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::string normal;
    bool territory = false;
    for (char c : tag) {
        // The first separator, of either kind, becomes '_' and switches the rest to upper case; a
        // second one ends the tag. So "pt-br" gives "pt_BR".
        if (c == '-' || c == '_') {
            if (territory)
                break; // a script or variant after the territory: not told apart
            territory = true;
            normal += '_';
            continue;
        }
        // The casts matter: toupper and tolower are undefined for a negative char, which a byte
        // above 127 can be.
        normal += char(territory ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
    }
    return normal;
}

std::string_view languagePart(std::string_view code)
{
    return code.substr(0, code.find('_'));
}

// The catalogue's language for one tag: the same code, else the same
// language alone (de_AT: de), else the same language of another country
// (pt_PT: pt_BR). English (en, en_GB, C, POSIX) is the empty match.
bool find(const std::string& tag, const catalogue::Language*& found)
{
    if (tag.empty())
        return false;
    // normalTag has already lowered the first part, so "C.UTF-8" arrives here as "c".
    if (tag == "c" || tag == "posix" || languagePart(tag) == "en") {
        // True with a null pointer means English was matched; false means that the tag matched
        // nothing and the next one may be tried.
        found = nullptr;
        return true;
    }
    const auto begin = catalogue::languages, end = catalogue::languages + catalogue::languageCount;
    // Each rule runs over the whole table before the looser one after it, so an exact code late in
    // the table still beats a mere language match before it. The unary plus turns the lambdas into
    // function pointers, giving the list a single element type.
    for (auto match : {+[](std::string_view code, const std::string& t) { return code == t; },
                       +[](std::string_view code, const std::string& t) { return code == languagePart(t); },
                       +[](std::string_view code, const std::string& t) { return languagePart(code) == languagePart(t); }}) {
        const auto it = std::find_if(begin, end, [&](const catalogue::Language& l) { return match(l.code, tag); });
        if (it != end) {
            found = it;
            return true;
        }
    }
    return false;
}

const catalogue::Entry* entryOf(std::string_view english, std::string_view englishPlural)
{
    if (!inUse)
        return nullptr;
    const auto begin = inUse->entries, end = inUse->entries + inUse->entryCount;
    // The binary search relies on the entries being sorted by English text, then by plural.
    const auto it = std::lower_bound(begin, end, std::pair(english, englishPlural), [](const catalogue::Entry& e, const auto& key) {
        return std::pair(e.english, e.englishPlural) < key;
    });
    // lower_bound stops at the first entry not below the key, which may be another text.
    if (it == end || it->english != english || it->englishPlural != englishPlural)
        return nullptr;
    return it;
}

} // namespace

std::string_view language()
{
    return inUse ? inUse->code : "en";
}

std::string_view useLanguage(const std::vector<std::string>& wanted)
{
    inUse = nullptr;
    for (const std::string& tag : wanted) {
        const catalogue::Language* found = nullptr;
        // A match on English also ends the search: "en" before "de" stays English.
        if (find(normalTag(tag), found)) {
            inUse = found;
            break;
        }
    }
    return language();
}

std::vector<std::string_view> languages()
{
    std::vector<std::string_view> codes{"en"};
    for (std::size_t n = 0; n < catalogue::languageCount; ++n)
        codes.push_back(catalogue::languages[n].code);
    return codes;
}

std::string translate(const char* english)
{
    const catalogue::Entry* entry = entryOf(english, {});
    return std::string(entry ? entry->forms[0] : std::string_view(english));
}

std::string translatePlural(const char* singular, const char* plural, long count)
{
    const catalogue::Entry* entry = entryOf(singular, plural);
    // Negating after the cast keeps the lowest long from overflowing; -1 counts as 1.
    const unsigned long n = count < 0 ? 0UL - static_cast<unsigned long>(count) : static_cast<unsigned long>(count);
    if (!entry)
        return n == 1 ? singular : plural;
    // An entry was found, so inUse can't be null here.
    const int form = inUse->pluralForm(n);
    // A form outside the entry's range falls back to its last: form 2 of 2 forms takes forms[1].
    return std::string(entry->forms[form >= 0 && form < entry->formCount ? form : entry->formCount - 1]);
}

} // namespace dorvane
