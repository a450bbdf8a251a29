#include "codes/verification_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "codes/code_rules.h"
#include "codes/message_reading.h"
#include "codes/unicode_chars.h"

namespace smsdock {
namespace {

using namespace code_rules;

// [begin, end) in the reading.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// The message as the rules see it: full-width letters and digits in their ASCII form, one
// space for each run of white space, and the same in lower case at the same positions.
struct Reading {
    std::u32string text;
    std::u32string folded;

    std::size_t size() const { return text.size(); }
    char32_t at(std::size_t i) const { return i < text.size() ? text[i] : 0; }
};

// A run of letters and digits: the unit a code is cut from.
struct Token {
    Span span;
    bool digits;  // ASCII digits only
};

struct Candidate {
    Span span;
    std::string code;
    // Where the chain of digit groups it was cut from begins: what stands before the chain
    // ("+65 91234567") stands before each of its groups.
    std::size_t chainBegin;
};

Reading Normalize(std::u32string_view reading) {
    Reading r;
    r.text.reserve(reading.size());
    for (const char32_t c : reading) {
        if (IsWhiteSpace(c)) {
            if (!r.text.empty() && r.text.back() != U' ') r.text += U' ';
            continue;
        }
        r.text += AsciiForm(c);
    }
    if (!r.text.empty() && r.text.back() == U' ') r.text.pop_back();
    r.folded.reserve(r.text.size());
    for (const char32_t c : r.text)
        r.folded += FoldCase(c);
    return r;
}

bool IsTokenChar(char32_t c) {
    return IsAsciiAlnum(c) || IsWordLetter(c);
}

bool Contains(std::u32string_view set, char32_t c) {
    return c != 0 && set.find(c) != std::u32string_view::npos;
}

// ---- Terms --------------------------------------------------------------------------------

bool MatchesAt(const Reading& r, std::size_t pos, const Term& term) {
    const std::u32string& source = term.match == Match::ExactWord ? r.text : r.folded;
    // Most positions fail at the first character; checking it first keeps the scan fast.
    if (pos >= source.size() || term.text.empty() || source[pos] != term.text.front()) return false;
    if (pos + term.text.size() > source.size() ||
        source.compare(pos, term.text.size(), term.text) != 0)
        return false;
    if (term.match == Match::Anywhere) return true;
    const bool endsWord = !IsWordLetter(r.at(pos + term.text.size()));
    if (term.match == Match::WordEnd) return endsWord;
    if (pos > 0 && IsWordLetter(r.text[pos - 1])) return false;
    return term.match == Match::WordStart || endsWord;
}

const Term& TermOf(const Term& term) {
    return term;
}
const Term& TermOf(const Context& context) {
    return context.term;
}

// The entries of a table grouped by the first character of their term (in lower case), so that
// each position of a message is compared only with the few terms that can start there. Built
// once per table and never changed afterwards.
template <typename Entry>
class FirstCharIndex {
  public:
    explicit FirstCharIndex(std::span<const Entry> entries) {
        for (const Entry& entry : entries) {
            const std::u32string_view text = TermOf(entry).text;
            if (text.empty()) continue;
            buckets_[Bucket(FoldCase(text.front()))].push_back(&entry);
            longest_ = std::max(longest_, text.size());
        }
    }

    // Calls visit(entry, span) for the entries whose term occurs at pos until one of the calls
    // returns true, and tells whether one did.
    template <typename Visit>
    bool AnyAt(const Reading& r, std::size_t pos, Visit visit) const {
        if (pos >= r.size()) return false;
        for (const Entry* entry : buckets_[Bucket(r.folded[pos])]) {
            const Term& term = TermOf(*entry);
            if (MatchesAt(r, pos, term) && visit(*entry, Span{pos, pos + term.text.size()}))
                return true;
        }
        return false;
    }

    std::size_t Longest() const { return longest_; }

  private:
    static constexpr std::size_t kBuckets = 64;
    static std::size_t Bucket(char32_t c) { return c % kBuckets; }

    std::array<std::vector<const Entry*>, kBuckets> buckets_;
    std::size_t longest_ = 0;
};

const FirstCharIndex<Term>& KeywordIndex() {
    static const FirstCharIndex<Term> index(Keywords());
    return index;
}

const FirstCharIndex<Term>& ActionKeywordIndex() {
    static const FirstCharIndex<Term> index(ActionKeywords());
    return index;
}

const FirstCharIndex<Term>& DecoyIndex() {
    static const FirstCharIndex<Term> index(Decoys());
    return index;
}

const FirstCharIndex<Term>& IntroducerIndex() {
    static const FirstCharIndex<Term> index(CodeIntroducers());
    return index;
}

const FirstCharIndex<Term>& MonthIndex() {
    static const FirstCharIndex<Term> index(MonthNames());
    return index;
}

const FirstCharIndex<Context>& BeforeIndex() {
    static const FirstCharIndex<Context> index(RejectingContextsBefore());
    return index;
}

const FirstCharIndex<Context>& AfterIndex() {
    static const FirstCharIndex<Context> index(RejectingContextsAfter());
    return index;
}

std::vector<Span> FindAll(const Reading& r, const FirstCharIndex<Term>& index) {
    std::vector<Span> found;
    for (std::size_t pos = 0; pos < r.size(); ++pos)
        index.AnyAt(r, pos, [&](const Term&, Span span) {
            found.push_back(span);
            return false;
        });
    return found;
}

bool Overlaps(Span a, Span b) {
    return a.begin < b.end && b.begin < a.end;
}

bool OverlapsAny(Span span, const std::vector<Span>& spans) {
    return std::any_of(spans.begin(), spans.end(), [&](Span s) { return Overlaps(span, s); });
}

// ---- Links --------------------------------------------------------------------------------

bool IsLinkChar(char32_t c) {
    return IsAsciiAlnum(c) || Contains(U"-._~:/?#@!$&*+,;=%", c);
}

// "host.tld/…": a bare domain with a path or query.
bool IsBareDomainLink(std::u32string_view run) {
    const std::size_t hostEnd = run.find_first_of(U"/?#");
    if (hostEnd == std::u32string_view::npos || hostEnd == 0) return false;
    const std::u32string_view host = run.substr(0, hostEnd);
    const std::size_t dot = host.rfind(U'.');
    if (dot == std::u32string_view::npos || dot == 0) return false;
    const std::u32string_view tld = host.substr(dot + 1);
    return tld.size() >= 2 && std::all_of(tld.begin(), tld.end(), IsAsciiLetter);
}

std::vector<Span> FindLinks(const Reading& r) {
    std::vector<Span> links;
    for (std::size_t i = 0; i < r.size();) {
        if (!IsLinkChar(r.text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < r.size() && IsLinkChar(r.text[end]))
            ++end;
        const std::u32string_view run = std::u32string_view(r.text).substr(i, end - i);
        const std::u32string_view folded = std::u32string_view(r.folded).substr(i, end - i);
        if (run.find(U"://") != std::u32string_view::npos || folded.starts_with(U"www.") ||
            IsBareDomainLink(run))
            links.push_back({i, end});
        i = end;
    }
    return links;
}

// ---- Keywords -----------------------------------------------------------------------------

// What the rules found in a message besides its candidates.
struct Marks {
    std::vector<Span> links;
    std::vector<Span> keywords;        // 验证码, "code"
    std::vector<Span> actionKeywords;  // "verify", "sign-in"
    std::vector<Span> introducers;     // "enter", "输入": a rejecting context ends there
};

void FindKeywords(const Reading& r, Marks& marks) {
    const std::vector<Span> decoys = FindAll(r, DecoyIndex());
    const auto find = [&](const FirstCharIndex<Term>& index) {
        std::vector<Span> found = FindAll(r, index);
        std::erase_if(
            found, [&](Span k) { return OverlapsAny(k, decoys) || OverlapsAny(k, marks.links); });
        return found;
    };
    marks.keywords = find(KeywordIndex());
    marks.actionKeywords = find(ActionKeywordIndex());
}

bool StartsWithin(const std::vector<Span>& spans, Span gap) {
    return std::any_of(spans.begin(), spans.end(),
                       [&](Span s) { return s.begin >= gap.begin && s.begin < gap.end; });
}

// ---- Rejecting contexts -------------------------------------------------------------------

bool IsAdjacentGap(const Reading& r, Span gap) {
    return gap.end == gap.begin || (gap.end == gap.begin + 1 && r.text[gap.begin] == U' ');
}

bool IsClauseGap(const Reading& r, Span gap, const Marks& marks) {
    if (gap.end - gap.begin > kClauseReach) return false;
    for (std::size_t i = gap.begin; i < gap.end; ++i)
        if (IsAsciiDigit(r.text[i]) || Contains(ClauseEnds(), r.text[i])) return false;
    return !StartsWithin(marks.keywords, gap) && !StartsWithin(marks.actionKeywords, gap) &&
           !StartsWithin(marks.introducers, gap);
}

bool Reaches(const Reading& r, const Context& context, Span gap, const Marks& marks) {
    return context.reach == Reach::Adjacent ? IsAdjacentGap(r, gap) : IsClauseGap(r, gap, marks);
}

bool RejectedByContextBefore(const Reading& r, Span candidate, const Marks& marks) {
    const FirstCharIndex<Context>& index = BeforeIndex();
    const std::size_t reach = kClauseReach + index.Longest();
    for (std::size_t pos = candidate.begin > reach ? candidate.begin - reach : 0;
         pos < candidate.begin; ++pos) {
        const bool rejects = index.AnyAt(r, pos, [&](const Context& context, Span term) {
            return term.end <= candidate.begin &&
                   Reaches(r, context, {term.end, candidate.begin}, marks);
        });
        if (rejects) return true;
    }
    return false;
}

bool RejectedByContextAfter(const Reading& r, Span candidate, const Marks& marks) {
    const std::size_t farthest = std::min(r.size(), candidate.end + kClauseReach);
    for (std::size_t pos = candidate.end; pos <= farthest; ++pos) {
        const bool rejects = AfterIndex().AnyAt(r, pos, [&](const Context& context, Span) {
            return Reaches(r, context, {candidate.end, pos}, marks);
        });
        if (rejects) return true;
    }
    return false;
}

// 19900101..20991231, a date written without separators.
bool LooksLikeCompactDate(std::string_view code) {
    if (code.size() != 8 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (const char c : code.substr(at, length))
            value = value * 10 + (c - '0');
        return value;
    };
    const int year = number(0, 4);
    const int month = number(4, 2);
    const int day = number(6, 2);
    return year >= 1990 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsSpaceOrPunctuation(char32_t c) {
    return c == U' ' || c == U',' || c == U'.';
}

// 1900..2099 after a month name, with or without a day between: "Jun 18, 2024", "18 June 2024".
bool IsYearOfWrittenDate(const Reading& r, Span candidate, std::string_view code) {
    if (code.size() != 4 || !(code.starts_with("19") || code.starts_with("20"))) return false;
    std::size_t end = candidate.begin;
    const auto skipBack = [&](auto skips) {
        while (end > 0 && skips(r.text[end - 1]))
            --end;
    };
    skipBack(IsSpaceOrPunctuation);
    const std::size_t dayEnd = end;
    skipBack(IsAsciiLetter);  // "18th"
    skipBack(IsAsciiDigit);
    if (dayEnd - end > 4 || (end < dayEnd && !IsAsciiDigit(r.text[end]))) end = dayEnd;
    skipBack(IsSpaceOrPunctuation);
    const std::size_t monthEnd = end;
    const std::size_t longest = MonthIndex().Longest();
    for (std::size_t pos = monthEnd > longest ? monthEnd - longest : 0; pos < monthEnd; ++pos) {
        const bool month = MonthIndex().AnyAt(
            r, pos, [&](const Term&, Span term) { return term.end == monthEnd; });
        if (month) return true;
    }
    return false;
}

// A word joiner between the candidate and a word: "SN-1234", "1234_backup", "user@1234".
bool JoinedToWord(const Reading& r, Span candidate) {
    const bool before = candidate.begin >= 2 &&
                        Contains(WordJoiners(), r.text[candidate.begin - 1]) &&
                        IsTokenChar(r.text[candidate.begin - 2]);
    const bool after =
        Contains(WordJoiners(), r.at(candidate.end)) && IsTokenChar(r.at(candidate.end + 1));
    return before || after;
}

bool Rejected(const Reading& r, const Candidate& candidate, const Marks& marks) {
    return OverlapsAny(candidate.span, marks.links) || JoinedToWord(r, candidate.span) ||
           LooksLikeCompactDate(candidate.code) ||
           IsYearOfWrittenDate(r, candidate.span, candidate.code) ||
           RejectedByContextBefore(r, {candidate.chainBegin, candidate.span.end}, marks) ||
           RejectedByContextAfter(r, candidate.span, marks);
}

// ---- Candidates ---------------------------------------------------------------------------

std::vector<Token> Tokenize(const Reading& r) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < r.size();) {
        if (!IsTokenChar(r.text[i])) {
            ++i;
            continue;
        }
        Token token{{i, i}, true};
        for (; token.span.end < r.size() && IsTokenChar(r.text[token.span.end]); ++token.span.end)
            token.digits = token.digits && IsAsciiDigit(r.text[token.span.end]);
        tokens.push_back(token);
        i = token.span.end;
    }
    return tokens;
}

std::size_t DigitRunFrom(const Reading& r, std::size_t i) {
    std::size_t end = i;
    while (IsAsciiDigit(r.at(end)))
        ++end;
    return end - i;
}

std::size_t DigitRunBefore(const Reading& r, std::size_t end) {
    std::size_t begin = end;
    while (begin > 0 && IsAsciiDigit(r.text[begin - 1]))
        --begin;
    return end - begin;
}

// Whether a joiner makes the run of digits part of a longer number: "12.50", "2024/5/1".
bool JoinedToNumber(const Reading& r, Span run) {
    for (const NumberJoiner& joiner : NumberJoiners()) {
        const auto fits = [&](std::size_t length) {
            return length > 0 &&
                   (joiner.runLength == 0 || static_cast<int>(length) == joiner.runLength);
        };
        if (r.at(run.end) == joiner.character && fits(DigitRunFrom(r, run.end + 1))) return true;
        if (run.begin > 0 && r.text[run.begin - 1] == joiner.character &&
            DigitRunBefore(r, run.begin - 1) > 0 && fits(run.end - run.begin))
            return true;
    }
    return false;
}

std::string Ascii(std::u32string_view chars) {
    std::string out;
    for (const char32_t c : chars)
        if (IsAsciiAlnum(c)) out += static_cast<char>(c);
    return out;
}

// Runs of digits one separator apart: "2024-05-01", "138 0013 8000", "5 3 9 8 2 1".
struct Chain {
    std::vector<Span> runs;
    std::u32string separators;  // separators[i] stands between runs[i] and runs[i + 1]
};

bool IsGroupSeparator(char32_t c) {
    return std::any_of(GroupShapes().begin(), GroupShapes().end(),
                       [&](const GroupShape& shape) { return Contains(shape.separators, c); });
}

std::vector<Chain> ChainDigitRuns(const Reading& r, const std::vector<Token>& tokens) {
    std::vector<Chain> chains;
    bool previousWasDigits = false;
    for (const Token& token : tokens) {
        const bool continues = previousWasDigits && token.digits && !chains.empty() &&
                               token.span.begin == chains.back().runs.back().end + 1 &&
                               IsGroupSeparator(r.text[token.span.begin - 1]);
        if (continues) {
            chains.back().separators += r.text[token.span.begin - 1];
            chains.back().runs.push_back(token.span);
        } else if (token.digits) {
            chains.push_back({{token.span}, U""});
        }
        previousWasDigits = token.digits;
    }
    return chains;
}

bool FitsShape(const Chain& chain, const GroupShape& shape) {
    const int groups = static_cast<int>(chain.runs.size());
    if (groups < shape.minGroups || groups > shape.maxGroups) return false;
    for (const Span run : chain.runs)
        if (static_cast<int>(run.end - run.begin) != shape.groupLength) return false;
    return std::all_of(chain.separators.begin(), chain.separators.end(), [&](char32_t s) {
        return s == chain.separators.front() && Contains(shape.separators, s);
    });
}

bool IsGroupedCode(const Reading& r, const Chain& chain) {
    if (chain.runs.size() < 2) return false;
    const bool joined = std::any_of(chain.runs.begin(), chain.runs.end(),
                                    [&](Span run) { return JoinedToNumber(r, run); });
    return !joined && std::any_of(GroupShapes().begin(), GroupShapes().end(),
                                  [&](const GroupShape& s) { return FitsShape(chain, s); });
}

bool IsShortLoneNeighbour(const Chain& chain, std::size_t i) {
    return i < chain.runs.size() && chain.runs[i].end - chain.runs[i].begin <=
                                        static_cast<std::size_t>(kLongestLoneNeighbour);
}

// Whether run i of a chain that is no grouped code can still be a code on its own.
bool StandsAlone(const Reading& r, const Chain& chain, std::size_t i) {
    const Span run = chain.runs[i];
    const std::size_t length = run.end - run.begin;
    if (length < static_cast<std::size_t>(kMinDigits) ||
        length > static_cast<std::size_t>(kMaxDigits) || JoinedToNumber(r, run))
        return false;
    const bool leftOk =
        i == 0 || (chain.separators[i - 1] == U' ' && IsShortLoneNeighbour(chain, i - 1));
    const bool rightOk = i + 1 == chain.runs.size() ||
                         (chain.separators[i] == U' ' && IsShortLoneNeighbour(chain, i + 1));
    return leftOk && rightOk;
}

void AddDigitCandidates(const Reading& r, const std::vector<Token>& tokens,
                        std::vector<Candidate>& candidates) {
    for (const Chain& chain : ChainDigitRuns(r, tokens)) {
        const Span whole{chain.runs.front().begin, chain.runs.back().end};
        if (IsGroupedCode(r, chain)) {
            const std::string code =
                Ascii(std::u32string_view(r.text).substr(whole.begin, whole.end - whole.begin));
            if (code.size() >= kMinDigits && code.size() <= kMaxDigits)
                candidates.push_back({whole, code, whole.begin});
            continue;
        }
        for (std::size_t i = 0; i < chain.runs.size(); ++i) {
            if (StandsAlone(r, chain, i)) {
                const Span run = chain.runs[i];
                const std::u32string_view digits =
                    std::u32string_view(r.text).substr(run.begin, run.end - run.begin);
                candidates.push_back({run, Ascii(digits), whole.begin});
            }
        }
    }
}

// "A7K9Q2": ASCII letters and digits, a capital and a digit, mixed rather than a word with a
// number.
bool IsAlphanumericCode(std::u32string_view token) {
    const int length = static_cast<int>(token.size());
    if (length < kMinAlphanumeric || length > kMaxAlphanumeric) return false;
    if (!std::all_of(token.begin(), token.end(), IsAsciiAlnum)) return false;
    if (std::none_of(token.begin(), token.end(), IsAsciiDigit) ||
        std::none_of(token.begin(), token.end(), IsAsciiUpper))
        return false;
    int changes = 0;
    int lowerRun = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        lowerRun = IsAsciiLower(token[i]) ? lowerRun + 1 : 0;
        if (lowerRun >= kWordLikeLowerCaseRun) return false;
        if (i > 0 && IsAsciiDigit(token[i]) != IsAsciiDigit(token[i - 1])) ++changes;
    }
    return changes >= kMinLetterDigitChanges;
}

void AddAlphanumericCandidates(const Reading& r, const std::vector<Token>& tokens,
                               std::vector<Candidate>& candidates) {
    for (const Token& token : tokens) {
        const std::u32string_view text =
            std::u32string_view(r.text).substr(token.span.begin, token.span.end - token.span.begin);
        if (!token.digits && IsAlphanumericCode(text) && !JoinedToNumber(r, token.span))
            candidates.push_back({token.span, Ascii(text), token.span.begin});
    }
}

// ---- Choosing -----------------------------------------------------------------------------

struct Nearness {
    std::size_t distance;
    bool before;  // the nearest keyword stands after the candidate
    std::size_t begin;

    friend bool operator<(const Nearness& a, const Nearness& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.before != b.before) return !a.before;
        return a.begin < b.begin;
    }
};

Nearness NearnessOf(Span candidate, const std::vector<Span>& keywords) {
    Nearness best{std::string::npos, true, candidate.begin};
    for (const Span k : keywords) {
        const bool before = candidate.end <= k.begin;
        const std::size_t distance = before                     ? k.begin - candidate.end
                                     : candidate.begin >= k.end ? candidate.begin - k.end
                                                                : 0;
        best = std::min(best, Nearness{distance, before, candidate.begin});
    }
    return best;
}

bool EndsSentence(const Reading& r, std::size_t i) {
    return Contains(SentenceEnds(), r.text[i]) &&
           (r.text[i] != U'.' || i + 1 == r.size() || r.text[i + 1] == U' ');
}

bool InOneSentence(const Reading& r, Span candidate, const Nearness& nearness) {
    const Span gap = nearness.before ? Span{candidate.end, candidate.end + nearness.distance}
                                     : Span{candidate.begin - nearness.distance, candidate.begin};
    for (std::size_t i = gap.begin; i < gap.end; ++i)
        if (EndsSentence(r, i)) return false;
    return true;
}

// How near the candidate stands to a keyword that vouches for it; a distance past every reach
// when none does.
Nearness Vouched(const Reading& r, Span candidate, const Marks& marks) {
    Nearness nearness = NearnessOf(candidate, marks.keywords);
    const bool keywordReaches = nearness.distance <= kMaxKeywordDistance ||
                                (nearness.distance <= kMaxKeywordDistanceInSentence &&
                                 InOneSentence(r, candidate, nearness));
    if (!keywordReaches) nearness.distance = std::string::npos;
    const Nearness action = NearnessOf(candidate, marks.actionKeywords);
    if (action.distance <= kMaxActionKeywordDistance && InOneSentence(r, candidate, action))
        nearness = std::min(nearness, action);
    return nearness;
}

std::optional<std::string> Nearest(const Reading& r, const std::vector<Candidate>& candidates,
                                   const Marks& marks) {
    const Candidate* chosen = nullptr;
    Nearness chosenNearness{};
    for (const Candidate& candidate : candidates) {
        const Nearness nearness = Vouched(r, candidate.span, marks);
        if (nearness.distance == std::string::npos) continue;
        if (!chosen || nearness < chosenNearness) {
            chosen = &candidate;
            chosenNearness = nearness;
        }
    }
    if (!chosen) return std::nullopt;
    return chosen->code;
}

// "G-123456", "FB-12345": a service's own way of writing its codes; the digits are the code.
std::optional<std::string> PrefixedCode(const Reading& r, std::u32string_view prefix,
                                        const std::vector<Span>& links) {
    for (std::size_t p = r.text.find(prefix); p != std::u32string::npos;
         p = r.text.find(prefix, p + 1)) {
        if ((p > 0 && IsTokenChar(r.text[p - 1])) || OverlapsAny({p, p + 1}, links)) continue;
        const std::size_t begin = p + prefix.size();
        const Span digits{begin, begin + DigitRunFrom(r, begin)};
        const std::size_t length = digits.end - digits.begin;
        if (length < kMinDigits || length > kMaxDigits || IsTokenChar(r.at(digits.end)) ||
            JoinedToNumber(r, digits) || Contains(WordJoiners(), r.at(digits.end)))
            continue;
        return Ascii(std::u32string_view(r.text).substr(digits.begin, length));
    }
    return std::nullopt;
}

std::optional<std::string> ServicePrefixedCode(const Reading& r, const std::vector<Span>& links) {
    for (const std::u32string_view prefix : ServicePrefixes())
        if (std::optional<std::string> code = PrefixedCode(r, prefix, links)) return code;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindVerificationCodeIn(std::u32string_view reading) {
    const Reading r = Normalize(reading);
    Marks marks;
    marks.links = FindLinks(r);
    if (std::optional<std::string> prefixed = ServicePrefixedCode(r, marks.links)) return prefixed;
    FindKeywords(r, marks);
    if (marks.keywords.empty() && marks.actionKeywords.empty()) return std::nullopt;
    marks.introducers = FindAll(r, IntroducerIndex());

    const std::vector<Token> tokens = Tokenize(r);
    std::vector<Candidate> candidates;
    AddDigitCandidates(r, tokens, candidates);
    AddAlphanumericCandidates(r, tokens, candidates);
    std::erase_if(candidates, [&](const Candidate& c) { return Rejected(r, c, marks); });
    return Nearest(r, candidates, marks);
}

std::optional<Text> FindVerificationCode(const Text& message) {
    std::optional<std::string> code = FindVerificationCodeIn(ReadMessageUnicode(message));
    if (!code) return std::nullopt;
    return Text(std::move(*code));
}

}  // namespace smsdock
