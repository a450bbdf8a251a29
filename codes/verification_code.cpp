#include "codes/verification_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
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
// space for each run of white space, and the same in lower case at the same positions. A space
// that stands for a run with a line break in it is marked: the lines of a message say which
// word a code belongs to.
struct Reading {
    std::u32string text;
    std::u32string folded;
    std::vector<bool> lineBreak;

    std::size_t size() const { return text.size(); }
    char32_t at(std::size_t i) const { return i < text.size() ? text[i] : 0; }
    bool BreakAt(std::size_t i) const { return i < lineBreak.size() && lineBreak[i]; }
};

// A run of letters and digits: the unit a code is cut from.
struct Token {
    Span span;
    bool digits;  // ASCII digits only
};

enum class Kind {
    Digits,   // "482913", "482 913", "48-29"
    Mixed,    // "A7K9Q2", "K 7 P Q 2 X"
    Letters,  // "KXMQTA", "qhtzvw"
};

struct Candidate {
    Span span;
    std::string code;
    // Where the chain of digit groups it was cut from begins: what stands before the chain
    // ("+65 91234567") stands before each of its groups.
    std::size_t chainBegin;
    Kind kind = Kind::Digits;
    bool needsCloseVouch = false;  // letters, three digits, nine or ten digits
};

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' ||
           c == U'\u2028' || c == U'\u2029';
}

Reading Normalize(std::u32string_view reading) {
    Reading r;
    r.text.reserve(reading.size());
    r.lineBreak.reserve(reading.size());
    for (const char32_t c : reading) {
        if (IsWhiteSpace(c)) {
            if (r.text.empty()) continue;
            if (r.text.back() != U' ') {
                r.text += U' ';
                r.lineBreak.push_back(false);
            }
            if (IsLineBreak(c)) r.lineBreak.back() = true;
            continue;
        }
        // A full-width comma stays as it is: it ends a clause but never joins the digits of an
        // amount ("验证码 604821，10分钟内有效").
        r.text += c == U'\uFF0C' ? c : AsciiForm(c);
        r.lineBreak.push_back(false);
    }
    if (!r.text.empty() && r.text.back() == U' ') {
        r.text.pop_back();
        r.lineBreak.pop_back();
    }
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

std::string Ascii(std::u32string_view chars) {
    std::string out;
    for (const char32_t c : chars)
        if (IsAsciiAlnum(c)) out += static_cast<char>(c);
    return out;
}

// Punctuation and spaces, of any script; what is neither a mark nor a token character is a sign
// of a script without spaces (为, は, 는).
bool IsMark(char32_t c) {
    return !IsTokenChar(c) && (c < 0x80 || (c >= 0x00A0 && c <= 0x00BF) ||
                               (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
                               (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF65) ||
                               (c >= 0x1360 && c <= 0x1368) || Contains(ClauseEnds(), c));
}

// ---- Terms --------------------------------------------------------------------------------

// A Latin word that ends in the term is a compound of it only when enough letters come before:
// "Anmeldecode" and "engangskode" are, "Xcode" and "Unicode" are not.
bool IsWholeOrCompound(const Reading& r, std::size_t pos, const Term& term) {
    if (term.text.empty() || !IsAsciiLetter(term.text.front())) return true;
    std::size_t prefix = 0;
    while (prefix < pos && IsWordLetter(r.text[pos - prefix - 1]))
        ++prefix;
    return prefix == 0 || prefix >= kMinCompoundPrefix;
}

bool MatchesAt(const Reading& r, std::size_t pos, const Term& term) {
    const std::u32string& source = term.match == Match::ExactWord ? r.text : r.folded;
    // Most positions fail at the first character; checking it first keeps the scan fast.
    if (pos >= source.size() || term.text.empty() || source[pos] != term.text.front()) return false;
    if (pos + term.text.size() > source.size() ||
        source.compare(pos, term.text.size(), term.text) != 0)
        return false;
    if (term.match == Match::Anywhere) return true;
    const bool endsWord = !IsWordLetter(r.at(pos + term.text.size()));
    if (term.match == Match::WordEnd) return endsWord && IsWholeOrCompound(r, pos, term);
    if (pos > 0 && IsWordLetter(r.text[pos - 1])) return false;
    return term.match == Match::WordStart || endsWord;
}

const Term& TermOf(const Term& term) {
    return term;
}
const Term& TermOf(const Context& context) {
    return context.term;
}
const Term& TermOf(const CodeWord& word) {
    return word.term;
}
const Term& TermOf(const PickupWord& word) {
    return word.term;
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
            const char32_t first = FoldCase(text.front());
            const char32_t second = text.size() > 1 ? FoldCase(text[1]) : 0;
            const Match match = TermOf(entry).match;
            const bool startsWord = match != Match::Anywhere && match != Match::WordEnd;
            buckets_[Bucket(first)].push_back({first, second, startsWord, &entry});
            if (!startsWord) insideWords_[Bucket(first)] = true;
            longest_ = std::max(longest_, text.size());
        }
    }

    // Calls visit(entry, span) for the entries whose term occurs at pos until one of the calls
    // returns true, and tells whether one did.
    template <typename Visit>
    bool AnyAt(const Reading& r, std::size_t pos, Visit visit) const {
        if (pos >= r.size()) return false;
        // The first two characters and the start of a word rule out nearly every entry before
        // the whole term is compared.
        const char32_t first = r.folded[pos];
        const std::size_t bucket = Bucket(first);
        if (buckets_[bucket].empty()) return false;
        const bool wordStart = pos == 0 || !IsWordLetter(r.text[pos - 1]);
        if (!wordStart && !insideWords_[bucket]) return false;
        const char32_t second = pos + 1 < r.size() ? r.folded[pos + 1] : 0;
        for (const Slot& slot : buckets_[bucket]) {
            if (slot.first != first || (slot.second != 0 && slot.second != second) ||
                (slot.startsWord && !wordStart))
                continue;
            const Entry* entry = slot.entry;
            const Term& term = TermOf(*entry);
            if (MatchesAt(r, pos, term) && visit(*entry, Span{pos, pos + term.text.size()}))
                return true;
        }
        return false;
    }

    std::size_t Longest() const { return longest_; }

  private:
    // Enough buckets that the letters of one script rarely share one.
    static constexpr std::size_t kBuckets = 512;
    static std::size_t Bucket(char32_t c) { return c % kBuckets; }

    struct Slot {
        char32_t first;   // in lower case
        char32_t second;  // in lower case; 0 for a term of one character
        bool startsWord;  // the term matches only where a word starts
        const Entry* entry;
    };

    std::array<std::vector<Slot>, kBuckets> buckets_;
    std::array<bool, kBuckets> insideWords_{};  // a term of the bucket may start inside a word
    std::size_t longest_ = 0;
};

const FirstCharIndex<CodeWord>& CodeWordIndex() {
    static const FirstCharIndex<CodeWord> index(CodeWords());
    return index;
}

const FirstCharIndex<Term>& NegationIndex() {
    static const FirstCharIndex<Term> index(Negations());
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

const FirstCharIndex<PickupWord>& PickupIndex() {
    static const FirstCharIndex<PickupWord> index(PickupWords());
    return index;
}

const FirstCharIndex<Term>& ParcelIndex() {
    static const FirstCharIndex<Term> index(ParcelWords());
    return index;
}

const FirstCharIndex<Term>& OrderIndex() {
    static const FirstCharIndex<Term> index(OrderWords());
    return index;
}

const FirstCharIndex<Term>& ChannelIndex() {
    static const FirstCharIndex<Term> index(ChannelWords());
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

// Spans sorted by where they begin, so that the questions the rules ask of them take
// logarithmic time: a hostile message may hold thousands of words and numbers.
class Spans {
  public:
    Spans() = default;
    explicit Spans(std::vector<Span> spans) : spans_(std::move(spans)) {
        std::stable_sort(spans_.begin(), spans_.end(),
                         [](Span a, Span b) { return a.begin < b.begin; });
        maxEnd_.reserve(spans_.size());
        for (const Span span : spans_)
            maxEnd_.push_back(std::max(span.end, maxEnd_.empty() ? 0 : maxEnd_.back()));
    }

    bool Empty() const { return spans_.empty(); }
    const std::vector<Span>& All() const { return spans_; }

    bool Overlaps(Span span) const {
        const std::size_t before = FirstBeginningAt(span.end);
        return before > 0 && maxEnd_[before - 1] > span.begin && span.begin < span.end;
    }

    bool AnyBeginsIn(Span gap) const {
        const std::size_t first = FirstBeginningAt(gap.begin);
        return first < spans_.size() && spans_[first].begin < gap.end;
    }

    // The index of the first span that begins at pos or later.
    std::size_t FirstBeginningAt(std::size_t pos) const {
        return static_cast<std::size_t>(
            std::lower_bound(spans_.begin(), spans_.end(), pos,
                             [](Span s, std::size_t p) { return s.begin < p; }) -
            spans_.begin());
    }

  private:
    std::vector<Span> spans_;
    std::vector<std::size_t> maxEnd_;  // the farthest end of the spans up to each index
};

// ---- Links --------------------------------------------------------------------------------

bool IsLinkChar(char32_t c) {
    static constexpr std::u32string_view kSigns = U"-._~:/?#@!$&*+,;=%";
    static const std::array<bool, 128> table = [] {
        std::array<bool, 128> t{};
        for (char32_t c = 0; c < 128; ++c)
            t[c] = IsAsciiAlnum(c) || kSigns.find(c) != std::u32string_view::npos;
        return t;
    }();
    return c < 128 && table[c];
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

bool IsAppHashChar(char32_t c) {
    return IsAsciiAlnum(c) || c == U'+' || c == U'/';
}

// The eleven characters with which an app that reads its own codes ends the message
// ("FA+9qCX9VSu"): they are no code, whatever letters and digits they mix.
std::optional<Span> AppHash(const Reading& r) {
    constexpr std::size_t kLength = 11;
    std::size_t begin = r.size();
    while (begin > 0 && IsAppHashChar(r.text[begin - 1]))
        --begin;
    if (r.size() - begin != kLength || (begin > 0 && r.text[begin - 1] != U' ')) return {};
    const std::u32string_view run = std::u32string_view(r.text).substr(begin);
    const bool mixed = std::any_of(run.begin(), run.end(), IsAsciiLower) &&
                       std::any_of(run.begin(), run.end(), IsAsciiUpper);
    if (!mixed) return {};
    return Span{begin, r.size()};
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
    if (const std::optional<Span> hash = AppHash(r)) links.push_back(*hash);
    return links;
}

// The runs of digits in the links of a message, sorted: a service that puts the code in a link
// ("v.whatsapp.com/483921") repeats it in the text.
std::vector<std::string> DigitRunsInLinks(const Reading& r, const Spans& links) {
    std::vector<std::string> runs;
    for (const Span link : links.All()) {
        for (std::size_t i = link.begin; i < link.end;) {
            if (!IsAsciiDigit(r.text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < link.end && IsAsciiDigit(r.text[end]))
                ++end;
            runs.push_back(Ascii(std::u32string_view(r.text).substr(i, end - i)));
            i = end;
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

// ---- Code words ---------------------------------------------------------------------------

struct WordMark {
    Span span;
    Weight weight;
};

// What the rules found in a message besides its candidates.
struct Marks {
    Spans links;
    std::vector<std::string> linkDigitRuns;
    std::vector<WordMark> codeWords;  // 验证码, "code", "OTP", by where they begin
    Spans codeWordSpans;
    Spans actionKeywords;  // "verify", "sign-in"
    Spans introducers;     // "enter", "输入": a rejecting context ends there
    std::vector<std::size_t> lineBreaks;
};

bool EndsSentence(const Reading& r, std::size_t i) {
    return Contains(SentenceEnds(), r.text[i]) &&
           (r.text[i] != U'.' || i + 1 == r.size() || r.text[i + 1] == U' ');
}

bool CrossesSentenceEnd(const Reading& r, Span gap) {
    for (std::size_t i = gap.begin; i < gap.end; ++i)
        if (EndsSentence(r, i)) return true;
    return false;
}

Span Between(Span a, Span b) {
    return a.end <= b.begin ? Span{a.end, b.begin} : Span{b.end, std::max(b.end, a.begin)};
}

// A run of at least as many digits as the shortest code.
bool HasNumber(const Reading& r, Span gap) {
    int run = 0;
    for (std::size_t i = gap.begin; i < gap.end; ++i) {
        run = IsAsciiDigit(r.text[i]) ? run + 1 : 0;
        if (run >= kMinCloselyVouchedDigits) return true;
    }
    return false;
}

// A code word next to a word that says the code or password was entered wrongly, was locked
// or changed, or has expired speaks of no code to type; but not across the code it hands over
// ("Mã OTP của bạn là 482913, nhập sai quá 5 lần …": entering it wrongly is a warning).
bool Negated(const Reading& r, Span word, const Spans& negations) {
    const std::size_t reach = kCloseReach + NegationIndex().Longest();
    const auto& all = negations.All();
    for (std::size_t i = negations.FirstBeginningAt(word.begin > reach ? word.begin - reach : 0);
         i < all.size() && all[i].begin <= word.end + kCloseReach; ++i) {
        const Span gap = Between(word, all[i]);
        if (gap.end - gap.begin <= kCloseReach && !CrossesSentenceEnd(r, gap) &&
            !(all[i].begin >= word.end && HasNumber(r, gap)))
            return true;
    }
    return false;
}

bool AnyOutside(const Reading& r, const FirstCharIndex<Term>& index, const Spans& links) {
    for (std::size_t pos = 0; pos < r.size(); ++pos) {
        const bool found =
            index.AnyAt(r, pos, [&](const Term&, Span span) { return !links.Overlaps(span); });
        if (found) return true;
    }
    return false;
}

// A run of letters and digits long enough and with digits enough to track a parcel, outside
// the links.
bool HasTrackingNumber(const Reading& r, const Spans& links) {
    for (std::size_t i = 0; i < r.size();) {
        if (!IsAsciiAlnum(r.text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        std::size_t digits = 0;
        for (; end < r.size() && IsAsciiAlnum(r.text[end]); ++end)
            digits += IsAsciiDigit(r.text[end]);
        if (end - i >= kMinTrackingNumberLength && digits >= kMinTrackingNumberDigits &&
            !links.Overlaps({i, end}))
            return true;
        i = end;
    }
    return false;
}

// Whether the message is about collecting a parcel (see PickupWords): a pickup word, or a
// parcel word with a tracking number or with only plain code words and no verb.
bool AboutAParcel(const Reading& r, const Spans& links, bool onlyPlainWords) {
    bool pickup = false;
    bool pickupWithParcel = false;
    for (std::size_t pos = 0; pos < r.size() && !pickup; ++pos)
        PickupIndex().AnyAt(r, pos, [&](const PickupWord& word, Span span) {
            if (links.Overlaps(span)) return false;
            (word.needsParcel ? pickupWithParcel : pickup) = true;
            return !word.needsParcel;
        });
    if (pickup) return true;
    // The cheap questions first: most messages name no parcel and need no second reading.
    if (pickupWithParcel)
        return AnyOutside(r, ParcelIndex(), links) || AnyOutside(r, OrderIndex(), links);
    return (onlyPlainWords || HasTrackingNumber(r, links)) && AnyOutside(r, ParcelIndex(), links);
}

// Whether a decoy ("promo code", "QRコード") holds the word. Only the few positions around the
// word are looked at, not the whole message.
bool InDecoy(const Reading& r, Span word) {
    const FirstCharIndex<Term>& index = DecoyIndex();
    for (std::size_t pos = word.begin > index.Longest() ? word.begin - index.Longest() : 0;
         pos < word.end; ++pos) {
        const bool holds =
            index.AnyAt(r, pos, [&](const Term&, Span decoy) { return decoy.end > word.begin; });
        if (holds) return true;
    }
    return false;
}

// "Kod SMS", "Code per SMS", "code (SMS)", "Cod 3D Secure": the name of a channel after a code
// word, one short word or a bracket at most between them, is part of it.
void ExtendByChannelWords(const Reading& r, std::vector<WordMark>& words) {
    for (WordMark& word : words) {
        std::size_t pos = word.span.end;
        const auto skipMarks = [&] {
            while (pos < r.size() && Contains(U" (-/", r.text[pos]) && !r.BreakAt(pos))
                ++pos;
        };
        skipMarks();
        std::size_t channelEnd = 0;
        const auto channelAt = [&](std::size_t at) {
            return ChannelIndex().AnyAt(r, at, [&](const Term&, Span span) {
                channelEnd = span.end;
                return true;
            });
        };
        if (!channelAt(pos)) {
            std::size_t end = pos;
            while (end < r.size() && IsWordLetter(r.text[end]))
                ++end;
            if (end == pos || end - pos > kMaxChannelGlueLetters) continue;
            pos = end;
            skipMarks();
            if (!channelAt(pos)) continue;
        }
        word.span.end = channelEnd;
    }
}

void FindKeywords(const Reading& r, Marks& marks) {
    std::vector<WordMark> words;
    for (std::size_t pos = 0; pos < r.size(); ++pos)
        CodeWordIndex().AnyAt(r, pos, [&](const CodeWord& word, Span span) {
            words.push_back({span, word.weight});
            return false;
        });
    std::vector<Span> actions = FindAll(r, ActionKeywordIndex());
    if (words.empty() && actions.empty()) return;
    // Most messages name no code at all; only those that do are read for what undoes a word.
    const Spans negations(FindAll(r, NegationIndex()));
    const auto counts = [&](Span k) {
        return !marks.links.Overlaps(k) && !InDecoy(r, k) && !Negated(r, k, negations);
    };
    std::erase_if(words, [&](const WordMark& w) { return !counts(w.span); });
    std::vector<Span> wordSpans;
    for (const WordMark& word : words)
        wordSpans.push_back(word.span);
    // "验证" inside "验证码" is the code word, not a second keyword.
    const Spans inWords(std::move(wordSpans));
    std::erase_if(actions, [&](Span k) { return inWords.Overlaps(k) || !counts(k); });
    // In a message about a parcel only a word that names a one-time code and nothing else still
    // names one.
    const auto plain = [](const WordMark& w) { return w.weight == Weight::Plain; };
    const bool strong = !std::all_of(words.begin(), words.end(), plain);
    const bool somethingToUndo = !actions.empty() || std::any_of(words.begin(), words.end(), plain);
    if (somethingToUndo && AboutAParcel(r, marks.links, !strong && actions.empty())) {
        std::erase_if(words, plain);
        actions.clear();
    }
    ExtendByChannelWords(r, words);
    marks.codeWords = std::move(words);
    std::vector<Span> codeWordSpans;
    for (const WordMark& word : marks.codeWords)
        codeWordSpans.push_back(word.span);
    marks.codeWordSpans = Spans(std::move(codeWordSpans));
    marks.actionKeywords = Spans(std::move(actions));
}

std::vector<std::size_t> LineBreaks(const Reading& r) {
    std::vector<std::size_t> breaks;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r.BreakAt(i)) breaks.push_back(i);
    return breaks;
}

bool HasLineBreak(const Marks& marks, Span gap) {
    const auto first =
        std::lower_bound(marks.lineBreaks.begin(), marks.lineBreaks.end(), gap.begin);
    return first != marks.lineBreaks.end() && *first < gap.end;
}

// ---- Rejecting contexts -------------------------------------------------------------------

bool IsAdjacentGap(const Reading& r, Span gap) {
    return gap.end == gap.begin ||
           (gap.end == gap.begin + 1 && r.text[gap.begin] == U' ' && !r.BreakAt(gap.begin));
}

bool IsClauseGap(const Reading& r, Span gap, const Marks& marks) {
    if (gap.end - gap.begin > kClauseReach) return false;
    for (std::size_t i = gap.begin; i < gap.end; ++i)
        if (IsAsciiDigit(r.text[i]) || Contains(ClauseEnds(), r.text[i]) || r.BreakAt(i))
            return false;
    return !marks.codeWordSpans.AnyBeginsIn(gap) && !marks.actionKeywords.AnyBeginsIn(gap) &&
           !marks.introducers.AnyBeginsIn(gap);
}

bool Reaches(const Reading& r, const Context& context, Span gap, const Marks& marks) {
    return context.reach == Reach::Adjacent ? IsAdjacentGap(r, gap) : IsClauseGap(r, gap, marks);
}

bool IsOneOf(std::span<const std::u32string_view> words, std::u32string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Whether what ends the gap hands over what follows it: a colon, an equals sign or a line
// break, or a copula ("is", "es", "lautet", "là") as its last word; with strongly, not one of
// the weak copulas.
bool EndsInHandOver(const Reading& r, Span gap, bool strongly = false) {
    std::size_t end = gap.end;
    while (end > gap.begin && r.text[end - 1] == U' ' && !r.BreakAt(end - 1))
        --end;
    if (end == gap.begin) return false;
    if (r.BreakAt(end - 1) || Contains(U":=\uFF1A", r.text[end - 1])) return true;
    std::size_t begin = end;
    while (begin > gap.begin && IsTokenChar(r.text[begin - 1]))
        --begin;
    if (begin == end) return false;
    const std::u32string_view word = std::u32string_view(r.folded).substr(begin, end - begin);
    return IsOneOf(Copulas(), word) && !(strongly && IsOneOf(WeakCopulas(), word));
}

// "код подтверждения для входа в личный кабинет: 582016", "Mã kích hoạt tài khoản của bạn
// là 482913": a word that would name another number is what the code word before it is for,
// when the code word stands close before it in its clause and the number is handed over after
// it.
bool InACodeWordsPhrase(const Reading& r, Span term, Span gap, const Marks& marks) {
    if (!EndsInHandOver(r, gap, true)) return false;
    const std::size_t reach = kCloseReach + CodeWordIndex().Longest();
    const auto byBegin = [](const WordMark& w, std::size_t pos) { return w.span.begin < pos; };
    const auto first = std::lower_bound(marks.codeWords.begin(), marks.codeWords.end(),
                                        term.begin > reach ? term.begin - reach : 0, byBegin);
    for (auto it = first; it != marks.codeWords.end() && it->span.begin < term.begin; ++it) {
        if (it->span.end > term.begin || term.begin - it->span.end > kCloseReach) continue;
        bool sameClause = true;
        for (std::size_t i = it->span.end; i < term.begin && sameClause; ++i)
            sameClause =
                !IsAsciiDigit(r.text[i]) && !Contains(ClauseEnds(), r.text[i]) && !r.BreakAt(i);
        if (sameClause) return true;
    }
    return false;
}

bool RejectedByContextBefore(const Reading& r, Span candidate, const Marks& marks) {
    const FirstCharIndex<Context>& index = BeforeIndex();
    const std::size_t reach = kClauseReach + index.Longest();
    for (std::size_t pos = candidate.begin > reach ? candidate.begin - reach : 0;
         pos < candidate.begin; ++pos) {
        const bool rejects = index.AnyAt(r, pos, [&](const Context& context, Span term) {
            // "Kod SMS: 3307": a context inside a code word names the code's channel.
            if (term.end > candidate.begin || marks.codeWordSpans.Overlaps(term)) return false;
            const Span gap{term.end, candidate.begin};
            return Reaches(r, context, gap, marks) &&
                   (context.reach != Reach::Clause || !InACodeWordsPhrase(r, term, gap, marks));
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
    return marks.links.Overlaps(candidate.span) || JoinedToWord(r, candidate.span) ||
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
        // A code is written on one line: "OTP<br>482<br>913" are two numbers.
        const bool continues = previousWasDigits && token.digits && !chains.empty() &&
                               token.span.begin == chains.back().runs.back().end + 1 &&
                               IsGroupSeparator(r.text[token.span.begin - 1]) &&
                               !r.BreakAt(token.span.begin - 1);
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

bool IsYear(std::u32string_view digits) {
    return digits.size() == 4 && (digits.starts_with(U"19") || digits.starts_with(U"20"));
}

// "2023-2024", "2024 2025": two years, not a code in two groups.
bool IsYearRange(const Reading& r, const Chain& chain) {
    return chain.runs.size() == 2 && std::all_of(chain.runs.begin(), chain.runs.end(), [&](Span s) {
               return IsYear(std::u32string_view(r.text).substr(s.begin, s.end - s.begin));
           });
}

int ValueOf(const Reading& r, Span run) {
    int value = 0;
    for (std::size_t i = run.begin; i < run.end; ++i)
        value = value * 10 + static_cast<int>(r.text[i] - U'0');
    return value;
}

// "06-18", "18-06": two pairs that can be a month and a day are a date.
bool IsMonthAndDay(const Reading& r, const Chain& chain) {
    if (chain.runs.size() != 2 || chain.runs[0].end - chain.runs[0].begin != 2 ||
        chain.runs[1].end - chain.runs[1].begin != 2)
        return false;
    const int first = ValueOf(r, chain.runs[0]);
    const int second = ValueOf(r, chain.runs[1]);
    const auto month = [](int v) { return v >= 1 && v <= 12; };
    const auto day = [](int v) { return v >= 1 && v <= 31; };
    return (month(first) && day(second)) || (day(first) && month(second));
}

// The shape in which the chain writes a code, if it writes one.
const GroupShape* GroupedCodeShape(const Reading& r, const Chain& chain) {
    if (chain.runs.size() < 2) return nullptr;
    const bool joined = std::any_of(chain.runs.begin(), chain.runs.end(),
                                    [&](Span run) { return JoinedToNumber(r, run); });
    if (joined || IsYearRange(r, chain)) return nullptr;
    const auto shape = std::find_if(GroupShapes().begin(), GroupShapes().end(),
                                    [&](const GroupShape& s) { return FitsShape(chain, s); });
    if (shape == GroupShapes().end() || IsMonthAndDay(r, chain)) return nullptr;
    return &*shape;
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

// Three digits, or nine or ten: a code only right beside its code word.
bool IsCloselyVouchedLength(Span run) {
    const std::size_t length = run.end - run.begin;
    return length == static_cast<std::size_t>(kMinCloselyVouchedDigits) ||
           (length > static_cast<std::size_t>(kMaxDigits) &&
            length <= static_cast<std::size_t>(kMaxCloselyVouchedDigits));
}

void AddDigitCandidates(const Reading& r, const std::vector<Token>& tokens,
                        std::vector<Candidate>& candidates) {
    for (const Chain& chain : ChainDigitRuns(r, tokens)) {
        const Span whole{chain.runs.front().begin, chain.runs.back().end};
        if (const GroupShape* shape = GroupedCodeShape(r, chain)) {
            const std::string code =
                Ascii(std::u32string_view(r.text).substr(whole.begin, whole.end - whole.begin));
            if (code.size() >= kMinDigits && code.size() <= kMaxDigits)
                candidates.push_back(
                    {whole, code, whole.begin, Kind::Digits, shape->needsCloseVouch});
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
        if (chain.runs.size() == 1 && IsCloselyVouchedLength(whole) && !JoinedToNumber(r, whole)) {
            const std::u32string_view digits =
                std::u32string_view(r.text).substr(whole.begin, whole.end - whole.begin);
            candidates.push_back({whole, Ascii(digits), whole.begin, Kind::Digits, true});
        }
    }
}

enum class Mixing {
    None,
    Once,   // "AB12", "7QZK": a code only beside its code word
    Mixed,  // "A7K9Q2"
};

// ASCII letters and digits with a capital and a digit, mixed rather than a word with a number
// ("SAVE20", "MU5735", "100GB"). Letters and digits that change places once make a short code
// only with letters first, at most kMaxOnceMixedLetters of them: "AB12", "K7".
Mixing AlphanumericMixing(std::u32string_view token) {
    const int length = static_cast<int>(token.size());
    if (length < kMinAlphanumeric || length > kMaxAlphanumeric) return Mixing::None;
    if (!std::all_of(token.begin(), token.end(), IsAsciiAlnum)) return Mixing::None;
    if (std::none_of(token.begin(), token.end(), IsAsciiDigit) ||
        std::none_of(token.begin(), token.end(), IsAsciiUpper))
        return Mixing::None;
    int changes = 0;
    int lowerRun = 0;
    int letterRun = 0;
    int longestLetterRun = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        lowerRun = IsAsciiLower(token[i]) ? lowerRun + 1 : 0;
        if (lowerRun >= kWordLikeLowerCaseRun) return Mixing::None;
        letterRun = IsAsciiLetter(token[i]) ? letterRun + 1 : 0;
        longestLetterRun = std::max(longestLetterRun, letterRun);
        if (i > 0 && IsAsciiDigit(token[i]) != IsAsciiDigit(token[i - 1])) ++changes;
    }
    if (changes >= kMinLetterDigitChanges) return Mixing::Mixed;
    // Digits first read as a quantity with its unit ("1024MB", "5 KM") unless both halves are
    // short and the letters capitals: "27KM" beside its code word is typed as it stands.
    const bool lettersFirst = IsAsciiLetter(token.front());
    const bool shortDigitsFirst =
        !lettersFirst && length == kMinAlphanumeric &&
        std::all_of(token.begin(), token.end(), [](char32_t c) { return !IsAsciiLower(c); });
    return longestLetterRun <= kMaxOnceMixedLetters && length <= kMaxOnceMixedLength &&
                   (lettersFirst || shortDigitsFirst)
               ? Mixing::Once
               : Mixing::None;
}

// "TRW-8KD", "Q7R-2LM": two groups of three capitals and digits joined by one dash, a code
// only beside its code word; given without the dash, as dashed digits are ("512-884").
void AddDashedAlphanumericCandidates(const Reading& r, const std::vector<Token>& tokens,
                                     std::vector<Candidate>& candidates) {
    constexpr std::size_t kGroup = 3;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Span first = tokens[i].span;
        const Span second = tokens[i + 1].span;
        if (first.end - first.begin != kGroup || second.end - second.begin != kGroup ||
            second.begin != first.end + 1 || r.at(first.end) != U'-' ||
            (first.begin > 0 && Contains(WordJoiners(), r.text[first.begin - 1])) ||
            Contains(WordJoiners(), r.at(second.end)) || tokens[i].digits || tokens[i + 1].digits)
            continue;
        const std::u32string_view text =
            std::u32string_view(r.text).substr(first.begin, second.end - first.begin);
        if (std::any_of(text.begin(), text.end(), IsAsciiLower)) continue;
        std::u32string joined(text.substr(0, kGroup));
        joined += text.substr(kGroup + 1);
        if (AlphanumericMixing(joined) != Mixing::Mixed) continue;
        candidates.push_back(
            {{first.begin, second.end}, Ascii(joined), first.begin, Kind::Mixed, true});
    }
}

void AddAlphanumericCandidates(const Reading& r, const std::vector<Token>& tokens,
                               std::vector<Candidate>& candidates) {
    for (const Token& token : tokens) {
        const std::u32string_view text =
            std::u32string_view(r.text).substr(token.span.begin, token.span.end - token.span.begin);
        if (token.digits || JoinedToNumber(r, token.span)) continue;
        const Mixing mixing = AlphanumericMixing(text);
        if (mixing != Mixing::None)
            candidates.push_back(
                {token.span, Ascii(text), token.span.begin, Kind::Mixed, mixing == Mixing::Once});
    }
}

bool IsVowel(char32_t c) {
    return Contains(U"aeiouyAEIOUY", c);
}

// "KXMQTA", "qhtzvw": letters of one case that do not read as a word.
bool IsLetterCode(std::u32string_view token) {
    const int length = static_cast<int>(token.size());
    if (length > kMaxLetterCode || !std::all_of(token.begin(), token.end(), IsAsciiLetter))
        return false;
    const bool upper = std::all_of(token.begin(), token.end(), IsAsciiUpper);
    const bool lower = std::all_of(token.begin(), token.end(), IsAsciiLower);
    if (!(upper && length >= kMinLetterCode) && !(lower && length >= kMinLowerCaseLetterCode))
        return false;
    const auto vowels = std::count_if(token.begin(), token.end(), IsVowel);
    if (vowels * kLetterCodeVowelShare > length + 1) return false;
    const auto& words = CapitalisedWords();
    return std::none_of(words.begin(), words.end(), [&](std::u32string_view word) {
        return word.size() == token.size() &&
               std::equal(word.begin(), word.end(), token.begin(),
                          [](char32_t a, char32_t b) { return FoldCase(a) == FoldCase(b); });
    });
}

// Lower-case letters are a code only as the whole of what a colon or a line introduces:
// "Enter this code to continue: qhtzvw".
bool StandsAsAnAnswer(const Reading& r, Span token) {
    std::size_t before = token.begin;
    while (before > 0 && r.text[before - 1] == U' ' && !r.BreakAt(before - 1))
        --before;
    const bool introduced = before == 0 || r.BreakAt(before - 1) || r.text[before - 1] == U':';
    const char32_t after = r.at(token.end);
    // A note in brackets may follow: "一時パスワード：kqzrtw（有効期限：30分）".
    const char32_t bracket = after == U' ' && !r.BreakAt(token.end) ? r.at(token.end + 1) : after;
    const bool ends = after == 0 || r.BreakAt(token.end) || Contains(ClauseEnds(), after) ||
                      Contains(U"([\u3010", bracket);
    return introduced && ends;
}

// Capitals end what they are said in, or a lower-case word goes on: "Your code is KXMQTA. It
// expires", "code KXMQTA valid for 5 minutes"; not "code BLOCKED BY THE BANK".
bool EndsAsACode(const Reading& r, Span token) {
    const char32_t after = r.at(token.end);
    if (after == 0 || r.BreakAt(token.end) || Contains(ClauseEnds(), after) ||
        Contains(U")]}>\u3011\u300D\uFF09", after))
        return true;
    if (after != U' ') return !IsTokenChar(after) && !IsMark(after);
    const char32_t next = r.at(token.end + 1);
    return IsAsciiLower(next) || (!IsTokenChar(next) && !IsMark(next));
}

void AddLetterCandidates(const Reading& r, const std::vector<Token>& tokens,
                         std::vector<Candidate>& candidates) {
    for (const Token& token : tokens) {
        const std::u32string_view text =
            std::u32string_view(r.text).substr(token.span.begin, token.span.end - token.span.begin);
        if (!token.digits && IsLetterCode(text) &&
            (IsAsciiUpper(text.front()) ? EndsAsACode(r, token.span)
                                        : StandsAsAnAnswer(r, token.span)))
            candidates.push_back({token.span, Ascii(text), token.span.begin, Kind::Letters, true});
    }
}

// "K 7 P Q 2 X": single capitals and digits one space or hyphen apart, with a letter among
// them (digits alone are a chain of digit groups).
void AddSpacedCandidates(const Reading& r, const std::vector<Token>& tokens,
                         std::vector<Candidate>& candidates) {
    const auto single = [&](const Token& t) {
        return t.span.end == t.span.begin + 1 &&
               (IsAsciiDigit(r.text[t.span.begin]) || IsAsciiUpper(r.text[t.span.begin]));
    };
    for (std::size_t i = 0; i < tokens.size();) {
        std::size_t end = i;
        while (end < tokens.size() && single(tokens[end]) &&
               (end == i || (tokens[end].span.begin == tokens[end - 1].span.end + 1 &&
                             Contains(U" -", r.text[tokens[end].span.begin - 1]))))
            ++end;
        const int count = static_cast<int>(end - i);
        if (count >= kMinAlphanumeric && count <= kMaxAlphanumeric) {
            const Span span{tokens[i].span.begin, tokens[end - 1].span.end};
            const std::string code =
                Ascii(std::u32string_view(r.text).substr(span.begin, span.end - span.begin));
            const bool letters =
                std::any_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            const bool digits =
                std::any_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (letters)
                candidates.push_back(
                    {span, code, span.begin, digits ? Kind::Mixed : Kind::Letters, true});
        }
        i = end > i ? end : i + 1;
    }
}

// ---- Choosing -----------------------------------------------------------------------------

// How a candidate is vouched for; the smaller the better.
struct Vouch {
    bool close = false;  // right beside a code word, or on the line under it
    std::size_t distance = std::string::npos;
    bool before = true;  // the vouching word stands after the candidate

    bool None() const { return distance == std::string::npos; }
    // Equal vouches cannot tell two codes apart.
    friend bool operator==(const Vouch&, const Vouch&) = default;
    friend bool operator<(const Vouch& a, const Vouch& b) {
        if (a.close != b.close) return a.close;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.before < b.before;
    }
};

std::size_t Penalty(Weight weight) {
    return weight == Weight::Plain ? kPlainWordPenalty : 0;
}

// Whether the digit at i belongs to a word that also has letters, within the gap: a product
// name such as "3D" or "2FA" is a word, not a number.
bool InAWordWithLetters(const Reading& r, Span gap, std::size_t i) {
    std::size_t begin = i;
    while (begin > gap.begin && IsTokenChar(r.text[begin - 1]))
        --begin;
    std::size_t end = i;
    while (end < gap.end && IsTokenChar(r.text[end]))
        ++end;
    for (std::size_t k = begin; k < end; ++k)
        if (IsWordLetter(r.text[k])) return true;
    return false;
}

// Only marks, at most kMaxCloseGlueWords words without digits and kMaxCloseGlueSigns signs of
// scripts without spaces, and no other candidate. A line break may end the glue only when the
// candidate starts its line.
bool IsGlue(const Reading& r, Span gap, const Spans& candidates) {
    if (gap.end - gap.begin > kCloseReach || CrossesSentenceEnd(r, gap)) return false;
    int words = 0;
    int signs = 0;
    bool broken = false;
    for (std::size_t i = gap.begin; i < gap.end; ++i) {
        const char32_t c = r.text[i];
        if (IsAsciiDigit(c) && !InAWordWithLetters(r, gap, i)) return false;
        if (r.BreakAt(i)) {
            if (broken) return false;
            broken = true;
            continue;
        }
        if (IsTokenChar(c)) {
            if (broken) return false;
            if (i == gap.begin || !IsTokenChar(r.text[i - 1])) ++words;
        } else if (!IsMark(c)) {
            if (broken) return false;
            ++signs;
        }
    }
    if (words > kMaxCloseGlueWords || signs > kMaxCloseGlueSigns) return false;
    const auto& all = candidates.All();
    for (std::size_t i = candidates.FirstBeginningAt(gap.begin);
         i < all.size() && all[i].begin < gap.end; ++i)
        if (all[i].end <= gap.end) return false;
    return true;
}

bool HasWord(const Reading& r, Span gap) {
    for (std::size_t i = gap.begin; i < gap.end; ++i)
        if (IsTokenChar(r.text[i]) || !IsMark(r.text[i])) return true;
    return false;
}

// Whether the glue after a code word hands over what follows as the code: nothing but marks,
// a colon or a line break at its end, or a copula ("is", "es", "lautet") as its last word.
bool Introduces(const Reading& r, Span gap) {
    return !HasWord(r, gap) || EndsInHandOver(r, gap);
}

struct Line {
    std::size_t begin;
    std::size_t end;
};

Line LineAround(const Reading& r, const Marks& marks, std::size_t pos) {
    const auto next = std::lower_bound(marks.lineBreaks.begin(), marks.lineBreaks.end(), pos);
    return {next == marks.lineBreaks.begin() ? 0 : *std::prev(next) + 1,
            next == marks.lineBreaks.end() ? r.size() : *next};
}

bool OnlyMarks(const Reading& r, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (!IsMark(r.text[i])) return false;
    return true;
}

// The line above a candidate that stands alone on its line, where a code word vouches for it:
// "Your code for signing in is below.<br>582936".
std::optional<Line> LineAboveALoneCandidate(const Reading& r, const Marks& marks, Span candidate) {
    const Line line = LineAround(r, marks, candidate.begin);
    if (line.begin == 0 || !OnlyMarks(r, line.begin, candidate.begin) ||
        !OnlyMarks(r, candidate.end, line.end))
        return std::nullopt;
    return LineAround(r, marks, line.begin - 1);
}

// The code words that begin in [from, to), by where they begin.
std::span<const WordMark> CodeWordsBeginningIn(const Marks& marks, std::size_t from,
                                               std::size_t to) {
    const auto byBegin = [](const WordMark& w, std::size_t pos) { return w.span.begin < pos; };
    const auto first =
        std::lower_bound(marks.codeWords.begin(), marks.codeWords.end(), from, byBegin);
    const auto last = std::lower_bound(first, marks.codeWords.end(), to, byBegin);
    return {first, last};
}

Vouch CloseVouch(const Reading& r, const Candidate& candidate, const Marks& marks,
                 const Spans& candidates) {
    const Span c = candidate.span;
    const std::optional<Line> above = LineAboveALoneCandidate(r, marks, c);
    const std::size_t reach = kCloseReach + CodeWordIndex().Longest();
    std::size_t from = c.begin > reach ? c.begin - reach : 0;
    if (above) from = std::min(from, above->begin);
    Vouch best;
    for (const WordMark& word : CodeWordsBeginningIn(marks, from, c.end + kCloseReach + 1)) {
        const Span w = word.span;
        const std::size_t penalty = Penalty(word.weight);
        if (w.end <= c.begin) {
            const Span gap{w.end, c.begin};
            const bool glued = gap.end - gap.begin <= kCloseReach && IsGlue(r, gap, candidates) &&
                               (candidate.kind != Kind::Letters || Introduces(r, gap));
            const bool under = above && w.begin >= above->begin && w.end <= above->end;
            if (glued || under)
                best = std::min(best, Vouch{true, gap.end - gap.begin + penalty, false});
        } else if (c.end <= w.begin && w.begin - c.end <= kCloseReach &&
                   candidate.kind != Kind::Letters) {
            // "482913 is your code": a word or two between, as a sentence says it ("Bank of
            // Ireland 365 code" names the code word's owner). Letters before a code word are
            // words.
            const Span gap{c.end, w.begin};
            if (HasWord(r, gap) && IsGlue(r, gap, candidates) && !HasLineBreak(marks, gap))
                best = std::min(best, Vouch{true, gap.end - gap.begin + penalty, true});
        }
    }
    return best;
}

struct Nearness {
    std::size_t distance;
    bool before;  // the nearest keyword stands after the candidate
};

struct WeightedNearness {
    Nearness nearness;
    std::size_t penalty;
};

// The nearest word by its distance plus its weight's penalty. The words are sorted by where
// they begin; only those that can still be nearer than the best so far are looked at.
template <typename Word, typename SpanOf>
WeightedNearness NearestOf(Span candidate, std::span<const Word> words, SpanOf spanOf,
                           std::size_t longestWord) {
    WeightedNearness best{{std::string::npos, true}, 0};
    std::size_t bestWeighted = std::string::npos;
    const auto consider = [&](const Word& word) {
        const auto [k, penalty] = spanOf(word);
        const bool before = candidate.end <= k.begin;
        const std::size_t distance = before                     ? k.begin - candidate.end
                                     : candidate.begin >= k.end ? candidate.begin - k.end
                                                                : 0;
        const std::size_t weighted = distance + penalty;
        if (weighted < bestWeighted || (weighted == bestWeighted && !before)) {
            best = {{distance, before}, penalty};
            bestWeighted = weighted;
        }
    };
    const auto after = std::lower_bound(
        words.begin(), words.end(), candidate.end,
        [&](const Word& w, std::size_t pos) { return spanOf(w).first.begin < pos; });
    for (auto it = after; it != words.end(); ++it) {
        if (bestWeighted != std::string::npos &&
            spanOf(*it).first.begin - candidate.end > bestWeighted)
            break;
        consider(*it);
    }
    for (auto it = after; it != words.begin();) {
        --it;
        const std::size_t begin = spanOf(*it).first.begin;
        if (bestWeighted != std::string::npos &&
            begin + longestWord + bestWeighted < candidate.begin)
            break;
        consider(*it);
    }
    return best;
}

bool InOneSentence(const Reading& r, Span candidate, std::size_t distance, bool before) {
    const Span gap =
        before ? Span{candidate.end, std::min(r.size(), candidate.end + distance)}
               : Span{candidate.begin - std::min(candidate.begin, distance), candidate.begin};
    return !CrossesSentenceEnd(r, gap);
}

// How near the candidate stands to a word that vouches for it, farther than a close vouch:
// a code word in reach, a verb such as "verify" close by in its sentence, or a link of the
// message that repeats it.
Vouch NearVouch(const Reading& r, const Candidate& candidate, const Marks& marks) {
    const Span c = candidate.span;
    Vouch vouch;
    const auto [word, wordPenalty] = NearestOf(
        c, std::span<const WordMark>(marks.codeWords),
        [](const WordMark& w) {
            return std::pair{w.span, Penalty(w.weight)};
        },
        CodeWordIndex().Longest());
    if (word.distance <= kMaxKeywordDistance || (word.distance <= kMaxKeywordDistanceInSentence &&
                                                 InOneSentence(r, c, word.distance, word.before)))
        vouch = {false, word.distance + wordPenalty, word.before};
    const auto [action, actionPenalty] = NearestOf(
        c, std::span<const Span>(marks.actionKeywords.All()),
        [](Span k) {
            return std::pair{k, kPlainWordPenalty};
        },
        ActionKeywordIndex().Longest());
    if (action.distance <= kMaxActionKeywordDistance &&
        InOneSentence(r, c, action.distance, action.before))
        vouch = std::min(vouch, Vouch{false, action.distance + actionPenalty, action.before});
    if (candidate.kind == Kind::Digits &&
        std::binary_search(marks.linkDigitRuns.begin(), marks.linkDigitRuns.end(), candidate.code))
        vouch = std::min(vouch, Vouch{false, 0, false});
    return vouch;
}

// Letters that are a code word or a verb of the message ("PASSCODE", "VERIFY").
bool IsAWord(Span span, const Marks& marks) {
    return marks.actionKeywords.Overlaps(span) || marks.codeWordSpans.Overlaps(span);
}

std::optional<std::string> Choose(const Reading& r, const std::vector<Candidate>& candidates,
                                  const Marks& marks) {
    std::vector<Span> candidateSpans;
    for (const Candidate& candidate : candidates)
        candidateSpans.push_back(candidate.span);
    const Spans spans(std::move(candidateSpans));
    struct Vouched {
        const Candidate* candidate;
        Vouch vouch;
    };
    std::vector<Vouched> vouched;
    for (const Candidate& candidate : candidates) {
        Vouch vouch = CloseVouch(r, candidate, marks, spans);
        if (vouch.None() && !candidate.needsCloseVouch) vouch = NearVouch(r, candidate, marks);
        if (!vouch.None()) vouched.push_back({&candidate, vouch});
    }
    // Letters alone are a code only where the message offers no number.
    const bool number = std::any_of(vouched.begin(), vouched.end(), [](const Vouched& v) {
        return v.candidate->kind != Kind::Letters;
    });
    if (number)
        std::erase_if(vouched, [](const Vouched& v) { return v.candidate->kind == Kind::Letters; });
    if (vouched.empty()) return std::nullopt;
    std::stable_sort(vouched.begin(), vouched.end(),
                     [](const Vouched& a, const Vouched& b) { return a.vouch < b.vouch; });
    // Two different codes vouched for equally: better none than a guess.
    for (std::size_t i = 1; i < vouched.size() && vouched[i].vouch == vouched[0].vouch; ++i)
        if (vouched[i].candidate->code != vouched[0].candidate->code) return std::nullopt;
    return vouched.front().candidate->code;
}

// A value a link carries under a code's name: four to eight digits, or letters and digits
// mixed as a code mixes them.
bool IsLinkCodeValue(std::u32string_view value) {
    const bool digits = std::all_of(value.begin(), value.end(), IsAsciiDigit);
    if (digits)
        return value.size() >= static_cast<std::size_t>(kMinDigits) &&
               value.size() <= static_cast<std::size_t>(kMaxDigits) &&
               !LooksLikeCompactDate(Ascii(value));
    return AlphanumericMixing(value) == Mixing::Mixed;
}

bool IsLinkCodeName(std::u32string_view folded) {
    const auto& names = LinkCodeNames();
    return std::find(names.begin(), names.end(), folded) != names.end();
}

// A name that says what the page does ("/verify/", "confirm=") rather than what the value is:
// with no code word in the text, a booking's "/confirm/482913" is a reference, not a code.
bool IsLinkActionName(std::u32string_view folded) {
    for (const std::u32string_view action :
         {U"verify", U"verification", U"confirm", U"confirmation", U"activate", U"activation"})
        if (folded == action) return true;
    return false;
}

// What a link must name a value to carry a code: any code name beside a code word, only a name
// of the code itself ("code=", "otp=", "/otp/") beside a verb alone.
bool NamesACode(std::u32string_view folded, bool codeWord) {
    return IsLinkCodeName(folded) && (codeWord || !IsLinkActionName(folded));
}

// The codes a link carries under a code's name: "?uid=58213&code=739201",
// "/verify/739201?ref=2024". Other values of the link (uid, ts, order) are never the code.
void AddLinkCodes(const Reading& r, Span link, bool codeWord, std::vector<std::string>& codes) {
    const std::u32string_view text =
        std::u32string_view(r.text).substr(link.begin, link.end - link.begin);
    const std::u32string_view folded =
        std::u32string_view(r.folded).substr(link.begin, link.end - link.begin);
    const std::size_t scheme = text.find(U"://");
    const std::size_t pathBegin =
        text.find(U'/', scheme == std::u32string_view::npos ? 0 : scheme + 3);
    const std::size_t query = text.find_first_of(U"?#");
    // The path: a segment after one that names a code.
    if (pathBegin != std::u32string_view::npos && pathBegin < query) {
        std::u32string_view previous;
        for (std::size_t begin = pathBegin + 1; begin <= std::min(query, text.size());) {
            const std::size_t end = std::min(text.find(U'/', begin), std::min(query, text.size()));
            const std::u32string_view segment = text.substr(begin, end - begin);
            if (NamesACode(previous, codeWord) && IsLinkCodeValue(segment))
                codes.push_back(Ascii(segment));
            previous = folded.substr(begin, end - begin);
            begin = end + 1;
        }
    }
    // The query: "name=value" pairs.
    if (query == std::u32string_view::npos || text[query] != U'?') return;
    for (std::size_t begin = query + 1; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of(U"&;#", begin), text.size());
        const std::u32string_view pair = text.substr(begin, end - begin);
        const std::size_t equals = pair.find(U'=');
        if (equals != std::u32string_view::npos &&
            NamesACode(folded.substr(begin, equals), codeWord) &&
            IsLinkCodeValue(pair.substr(equals + 1)))
            codes.push_back(Ascii(pair.substr(equals + 1)));
        begin = end + 1;
    }
}

// Whether a keyword of the given spans stands in the link's sentence: before it for a code word
// ("Your login code: https://…"), on either side for a verb ("Open https://… to sign in").
bool KeywordInTheSentence(const Reading& r, Span link, const Spans& keywords, bool after) {
    const std::size_t from =
        link.begin > kMaxKeywordDistanceInSentence ? link.begin - kMaxKeywordDistanceInSentence : 0;
    const std::size_t to = after ? link.end + kMaxKeywordDistanceInSentence : link.begin;
    const auto& words = keywords.All();
    for (std::size_t i = keywords.FirstBeginningAt(from); i < words.size() && words[i].begin < to;
         ++i) {
        if (words[i].end <= link.begin && !CrossesSentenceEnd(r, {words[i].end, link.begin}))
            return true;
        if (words[i].begin >= link.end && !CrossesSentenceEnd(r, {link.end, words[i].begin}))
            return true;
    }
    return false;
}

// The code the links of a verification message carry under a code's name, when the text
// offers none; two different ones are a doubt. A verb in the link's sentence ("Verify your
// email: https://…?code=…") asks the user to confirm with the code the link names.
std::optional<std::string> CodeInLinks(const Reading& r, const Marks& marks) {
    std::vector<std::string> codes;
    for (const Span link : marks.links.All()) {
        if (KeywordInTheSentence(r, link, marks.codeWordSpans, false))
            AddLinkCodes(r, link, true, codes);
        else if (KeywordInTheSentence(r, link, marks.actionKeywords, true))
            AddLinkCodes(r, link, false, codes);
    }
    if (codes.empty() || std::any_of(codes.begin(), codes.end(),
                                     [&](const std::string& c) { return c != codes[0]; }))
        return std::nullopt;
    return codes.front();
}

// "G-123456", "FB-12345": a service's own way of writing its codes; the digits are the code.
std::optional<std::string> PrefixedCode(const Reading& r, std::u32string_view prefix,
                                        const Spans& links) {
    for (std::size_t p = r.text.find(prefix); p != std::u32string::npos;
         p = r.text.find(prefix, p + 1)) {
        if ((p > 0 && IsTokenChar(r.text[p - 1])) || links.Overlaps({p, p + 1})) continue;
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

std::optional<std::string> ServicePrefixedCode(const Reading& r, const Spans& links) {
    for (const std::u32string_view prefix : ServicePrefixes())
        if (std::optional<std::string> code = PrefixedCode(r, prefix, links)) return code;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindVerificationCodeIn(std::u32string_view reading) {
    const Reading r = Normalize(reading);
    Marks marks;
    marks.links = Spans(FindLinks(r));
    if (std::optional<std::string> prefixed = ServicePrefixedCode(r, marks.links)) return prefixed;
    FindKeywords(r, marks);
    if (marks.codeWords.empty() && marks.actionKeywords.Empty()) return std::nullopt;
    marks.introducers = Spans(FindAll(r, IntroducerIndex()));
    marks.linkDigitRuns = DigitRunsInLinks(r, marks.links);
    marks.lineBreaks = LineBreaks(r);

    const std::vector<Token> tokens = Tokenize(r);
    std::vector<Candidate> candidates;
    AddDigitCandidates(r, tokens, candidates);
    AddAlphanumericCandidates(r, tokens, candidates);
    AddDashedAlphanumericCandidates(r, tokens, candidates);
    AddLetterCandidates(r, tokens, candidates);
    AddSpacedCandidates(r, tokens, candidates);
    std::erase_if(candidates, [&](const Candidate& c) {
        return Rejected(r, c, marks) || (c.kind == Kind::Letters && IsAWord(c.span, marks));
    });
    if (std::optional<std::string> code = Choose(r, candidates, marks)) return code;
    return CodeInLinks(r, marks);
}

std::optional<Text> FindVerificationCode(const Text& message) {
    std::optional<std::string> code = FindVerificationCodeIn(ReadMessageUnicode(message));
    if (!code) return std::nullopt;
    return Text(std::move(*code));
}

}  // namespace smsdock
