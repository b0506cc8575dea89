/*
 * Expands the stems of a Hunspell dictionary into candidate words. possibleForms first has
 * AffixFile read the whole affix file, since a stem's flags cannot be told apart before their
 * length is known. Each stem line is then parsed, dropped if it is not wanted, and expanded by
 * formsOf. The forms that pass the language's tests go into one sorted set, which also removes
 * duplicates.
 */
#include "tools/levels/affixes.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace ombrila::levels {
namespace {

using Flags = std::vector<Text>;

/// A stem or a form made from it, with the flags of the rules that may apply to it.
struct Form {
    Text text;
    Flags flags;
};

// Takes strip off one end of a word and puts added.text there. With strip "y" and added "ies",
// "city" becomes "cities". The flags in added name the rules that may apply next.
struct Affix {
    Text strip;
    Form added;
};

using Rules = std::map<Text, std::vector<Affix>>;

class AffixFile {
public:
    // Reads in one pass, so a FLAG line must come before the rules: parse cuts flags by the length
    // known at that moment.
    AffixFile(std::istream& lines, const Language& language) {
        for (std::string line; std::getline(lines, line);) {
            std::string keyword, flag, strip, added;
            std::istringstream{line} >> keyword >> flag >> strip >> added;
            if (keyword == "FLAG") {
                if (flag == "num")
                    throw std::runtime_error("dictionaries with numbered flags are not supported");
                flagLength_ = flag == "long" ? 2 : 1;
            } else if (keyword == "NOSUGGEST" || keyword == "KEEPCASE" || keyword == "FORBIDDENWORD") {
                unwanted_.insert(decode(flag));
            } else if (keyword == "SFX" || keyword == "PFX") {
                // A flag's first line is the heading of its rules.
                const auto [rules, isHeading] =
                    (keyword == "SFX" ? suffixes_ : prefixes_).try_emplace(decode(flag));
                const Affix affix{parse(strip).text, parse(added)};
                if (!isHeading && language.hasLetters(affix.added.text)) rules->second.push_back(affix);
            }
        }
    }

    /// Reads "text/flags", where "0" stands for no text.
    Form parse(const std::string& field) const {
        const Text whole = decode(field);
        const auto slash = std::min(whole.find(U'/'), whole.size());
        Form form{whole.substr(0, slash)};
        if (form.text == U"0") form.text.clear();
        // Flags of length 1 turn "lock/AB" into A and B; those of length 2 turn it into the single
        // flag AB. Without a slash the loop starts past the end and adds none.
        for (auto at = slash + 1; at < whole.size(); at += flagLength_)
            form.flags.push_back(whole.substr(at, flagLength_));
        return form;
    }

    bool isUnwanted(const Form& stem) const {
        return std::ranges::any_of(stem.flags, [this](const Text& flag) { return unwanted_.contains(flag); });
    }

    /// The stem with or without a prefix, and with up to two suffixes.
    std::vector<Form> formsOf(const Form& stem) const {
        std::vector<Form> starts{stem};
        forEachRule(prefixes_, stem.flags, [&](const Affix& prefix) {
            if (!stem.text.starts_with(prefix.strip)) return;
            // The stem's flags stay with the prefixed form, so "unlock" can take the suffixes of
            // "lock".
            Form form{prefix.added.text + stem.text.substr(prefix.strip.size()), stem.flags};
            form.flags.insert(form.flags.end(), prefix.added.flags.begin(), prefix.added.flags.end());
            starts.push_back(std::move(form));
        });
        std::vector<Form> forms = withSuffix(starts);
        // withSuffix returns a finished list before anything is appended, so forms is not read
        // while it grows. A stem with one prefix and one plain suffix ends up as four forms:
        // "locks", "unlocks", "lock" and "unlock".
        std::ranges::move(withSuffix(forms), std::back_inserter(forms));
        std::ranges::move(starts, std::back_inserter(forms));
        return forms;
    }

private:
    template <class Action>
    static void forEachRule(const Rules& rules, const Flags& flags, Action action) {
        for (const Text& flag : flags) {
            if (const auto match = rules.find(flag); match != rules.end())
                std::ranges::for_each(match->second, action);
        }
    }

    std::vector<Form> withSuffix(const std::vector<Form>& bases) const {
        std::vector<Form> forms;
        for (const Form& base : bases) {
            forEachRule(suffixes_, base.flags, [&](const Affix& suffix) {
                if (!base.text.ends_with(suffix.strip)) return;
                const auto kept = base.text.size() - suffix.strip.size();
                if (kept + suffix.added.text.size() > kLongestWord) return;
                // Only the suffix's own flags go on. They decide which second suffix may follow;
                // the stem's flags are not applied again.
                forms.push_back({base.text.substr(0, kept) + suffix.added.text, suffix.added.flags});
            });
        }
        return forms;
    }

    std::size_t flagLength_ = 1;
    std::set<Text> unwanted_;
    Rules prefixes_;
    Rules suffixes_;
};

bool isFragment(const std::string& stemLine) {
    return stemLine.find("po:pfx") != std::string::npos || stemLine.find("po:sfx") != std::string::npos;
}

/// No dictionary marks all its abbreviations, but many give themselves away: "mph", "srs".
bool hasVowel(const Text& word, const Language& language) {
    // A y counts, so "rhythm" passes.
    return language.compareForm(word).find_first_of(U"aeiouyœ") != Text::npos;
}

}  // namespace

std::set<Text> possibleForms(std::istream& affixFile, std::istream& stemFile, const Language& language) {
    const AffixFile affixes{affixFile, language};
    std::set<Text> words;
    for (std::string line; std::getline(stemFile, line);) {
        // The cut drops the notes after the stem and the carriage return of a Windows line.
        // isFragment still needs the whole line.
        const Form stem = affixes.parse(line.substr(0, line.find_first_of(" \t\r")));
        if (!language.hasLetters(stem.text) || affixes.isUnwanted(stem) || isFragment(line)) continue;
        for (const Form& form : affixes.formsOf(stem)) {
            if (language.isPlayable(form.text) && hasVowel(form.text, language)) words.insert(form.text);
        }
    }
    return words;
}

}  // namespace ombrila::levels
