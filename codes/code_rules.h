#pragma once

// The rules by which a verification code is told from the other numbers of a message, written
// as tables so that a new keyword, a new unit or a new way of writing a code is one more row.
// verification_code.cpp is the engine that applies them. Every table is matched against the
// message as a person reads it, with full-width letters and digits in their ASCII form and each
// run of white space made one space, so " " in a term stands for any white space.

#include <cstddef>
#include <span>
#include <string_view>

namespace smsdock::code_rules {

// How a term is looked for in a message.
enum class Match {
    Anywhere,  // as written, anywhere: Chinese, Japanese, Korean and Arabic words, signs
    Word,      // a whole word, letter case ignored (the term is written in lower case)
    WordStart,  // the start of a word, letter case ignored: a stem ("подтвер" finds подтвердите)
    ExactWord,  // a whole word, letter case as written ("PIN", not the word "pin")
    WordEnd,    // the end of a word, letter case ignored: the last part of a compound
                // ("code" finds Anmeldecode, "kod" finds verifieringskod)
};

struct Term {
    std::u32string_view text;
    Match match;
};

// How much a code word says about the number beside it.
enum class Weight {
    Plain,  // a word that names a code among other things: "code", "PIN", "password", код, كود
    Strong,  // a word that names a one-time code and nothing else: 验证码, OTP, TAN, "verification
             // code", 인증번호, "kod weryfikacyjny"
};

struct CodeWord {
    Term term;
    Weight weight;
};

// How far from a candidate a rejecting context still counts.
enum class Reach {
    Adjacent,  // touching it, or one space between: "¥ 1234", "1234 min", "****1234"
    Clause,    // up to kClauseReach characters of the same clause, with no other number and no
               // keyword between: "card ending in 1234", "订单号：20240501"
    Phone,     // as Clause, for the words that give a number to call or to which a code was sent:
               // a phone number is never what a code word before them is for
};

struct Context {
    Term term;
    Reach reach;
};

// A word that says a code collects a parcel rather than verifies anyone: a pickup point, a
// locker, the collecting itself ("Abholcode", "kod odbioru", "受取コード", "رمز الاستلام").
// Some of them also name other things ("retiro" is a cash withdrawal too, "получения" any
// receiving): those speak of a pickup only in a message that names a parcel or an order.
struct PickupWord {
    Term term;
    bool needsParcel = false;
};

// A code written in groups: every group has groupLength digits, separated by one of
// separators. "123 456" is {3, 2..2}, "5 3 9 8 2 1" is {1, 4..8}.
struct GroupShape {
    int groupLength;
    int minGroups;
    int maxGroups;
    std::u32string_view separators;
    // Phone numbers are written so too ("1588-1234"): only right beside a code word.
    bool needsCloseVouch = false;
};

// A character that joins two runs of digits into one number ("12.50", "12:30", "2024/5/1",
// "1,234"). runLength is the length the run after it must have for the join (0: any).
struct NumberJoiner {
    char32_t character;
    int runLength;
};

inline constexpr int kMinDigits = 4;
inline constexpr int kMaxDigits = 8;
// Shorter and longer codes exist ("Your code is 482", ten digits from some banks), but so do
// quantities and account numbers of that length: such a code has to stand right beside a code
// word (a close vouch, below).
inline constexpr int kMinCloselyVouchedDigits = 3;
inline constexpr int kMaxCloselyVouchedDigits = 10;
inline constexpr int kMinAlphanumeric = 4;
inline constexpr int kMaxAlphanumeric = 8;
// A code of letters alone ("KXMQTA", "qhtzvw") needs a close vouch too, and must not read as a
// word: about one vowel in four letters at most ("SUMMER" is a word), and not one of the
// capitalised words of messages.
inline constexpr int kLetterCodeVowelShare = 4;
inline constexpr int kMinLetterCode = 5;
inline constexpr int kMinLowerCaseLetterCode = 6;
inline constexpr int kMaxLetterCode = 8;
// A close vouch: between the code word and the candidate nothing but marks and at most this
// many words without digits ("code is", "code to continue:", "验证码为", "인증번호는"), within
// kCloseReach characters of one line and one sentence; or the code word on the line before the
// candidate, which stands alone on its line ("OTP:<br>739104").
inline constexpr int kMaxCloseGlueWords = 3;
inline constexpr int kMaxCloseGlueSigns = 4;  // characters of scripts without spaces: 为, は, 는
inline constexpr std::size_t kCloseReach = 32;
// A plain code word vouches as if it stood this much farther away than a strong one.
inline constexpr std::size_t kPlainWordPenalty = 8;
// A word that ends in a code word is a compound of it ("Anmeldecode", "engangskode") only when
// what comes before has at least this many letters; "Xcode" and "Unicode" name no code.
inline constexpr std::size_t kMinCompoundPrefix = 4;
// Letters and digits must change places this often, so "A7K9Q2" is a candidate and words with
// a number ("SAVE20", "MU5735", "100GB") are not.
inline constexpr int kMinLetterDigitChanges = 2;
// Letters and digits that change places only once ("AB12") make a short code beside its code
// word, with no longer run of letters than this.
inline constexpr int kMaxOnceMixedLetters = 2;
inline constexpr int kMaxOnceMixedLength = 6;
// Lower-case letters in a row that make an alphanumeric token a word ("iPhone15").
inline constexpr int kWordLikeLowerCaseRun = 3;
// A candidate in a chain of groups may still stand alone when the group next to it, across a
// space, is this short: "482913 5分钟内有效". Longer neighbours make it part of a phone or card
// number ("138 0013 8000").
inline constexpr int kLongestLoneNeighbour = 2;
inline constexpr std::size_t kClauseReach = 16;
// A candidate farther than this from every keyword is not taken, unless the keyword stands in
// the same sentence: bank messages name the code at the start of a long sentence and give it at
// the end ("Your OTP for transaction of INR 2,500.00 at … on card ending 4823 is 739204").
inline constexpr std::size_t kMaxKeywordDistance = 64;
inline constexpr std::size_t kMaxKeywordDistanceInSentence = 160;
inline constexpr std::size_t kMaxActionKeywordDistance = 24;
// A tracking number: a run of letters and digits at least this long with at least this many
// digits ("1Z999AA10123456784", "RR123456785PT", "00340434161094042557").
inline constexpr std::size_t kMinTrackingNumberLength = 10;
inline constexpr std::size_t kMinTrackingNumberDigits = 8;
// A code word and the name of its channel after it ("Code per SMS") may have one short word
// between them.
inline constexpr std::size_t kMaxChannelGlueLetters = 3;

// The words that name a verification code (验证码, "code", "OTP", код, 인증번호), by language,
// with their weights: a message with one is a verification message.
std::span<const CodeWord> CodeWords();
// The words for what a code is for ("verify", "confirm", "sign-in", подтвердите). They make a
// message a verification message too, but appointments and sign-in alerts use them as well, so
// through one of them only a candidate close by in the same sentence is the code.
std::span<const Term> ActionKeywords();
// Phrases that hold a keyword of either kind but name something else ("promo code", "QRコード",
// "confirmation number"); a keyword inside one does not count.
std::span<const Term> Decoys();
// What, before a candidate, makes it an amount, a card or account tail, an order or tracking
// number, a phone number.
std::span<const Context> RejectingContextsBefore();
// What, after a candidate, makes it an amount or a quantity with a unit, part of a date, or a
// code the message says has expired.
std::span<const Context> RejectingContextsAfter();
// Words that make a code word next to them in its sentence speak of something else than a code
// to type: a password entered wrongly, a code that has expired, a shop's offer.
std::span<const Term> Negations();
// A message about a parcel is one with a pickup word, or one that names a parcel and has a
// tracking number or nothing but plain code words ("Paczka czeka w automacie. Kod: 512908"):
// its plain code words ("code", "PIN", "Kod") and its verbs collect the parcel, and only a
// strong code word still names a code to type ("收货验证码 4828").
std::span<const PickupWord> PickupWords();
// Words for a parcel ("paczka", "colis", "посылка", 包裹).
std::span<const Term> ParcelWords();
// Words for an order ("pedido", "заказ", 注文): beside a pickup word that also names other
// things they make it one ("Seu pedido chegou ao ponto de retirada").
std::span<const Term> OrderWords();
// Words for the channel or the kind of a code that follow its code word ("Kod SMS", "code OTP",
// "Cod 3D Secure"): they belong to the code word, so the number after them stands beside it and
// "SMS" rejects nothing there.
std::span<const Term> ChannelWords();
// The names under which a link carries a code, in lower case: a query parameter ("code=",
// "otp=") or the path segment before it ("/verify/482913"). Such a code counts only in a
// message whose text has a keyword, and only where the text offers none.
std::span<const std::u32string_view> LinkCodeNames();
// Capitalised words that messages write beside a code word and that are no code ("HELP").
std::span<const std::u32string_view> CapitalisedWords();
// Words that say what the code is and hand over the letters after them ("is", "es", "lautet"),
// in lower case.
std::span<const std::u32string_view> Copulas();
// The copulas that are also a preposition or an article in another language ("to", "on", "la",
// "e"): they hand letters over beside a code word, but are too weak to take a number out of the
// context before it ("code sent by SMS to 6123 4567").
std::span<const std::u32string_view> WeakCopulas();
// Words that hand over the number after them ("enter 4822", "输入 4822"): a rejecting context
// before such a word does not reach past it ("Verify your phone: enter 4822").
std::span<const Term> CodeIntroducers();
// Month names (English, Spanish, Portuguese, French, German, Italian, Dutch, Indonesian,
// Russian, Ukrainian, Polish, Turkish): a four-digit number after "Jun 18," or "18 June" is the
// year of a date.
std::span<const Term> MonthNames();
// Prefixes with which a service writes its codes ("G-123456", "FB-12345"): the digits after
// one are a code even where the message has no keyword.
std::span<const std::u32string_view> ServicePrefixes();
// The ways of writing a code in groups.
std::span<const GroupShape> GroupShapes();
std::span<const NumberJoiner> NumberJoiners();
// Characters that join a candidate to a word into one longer name: "SN-1234", "user_1234".
std::u32string_view WordJoiners();
// Characters that end a clause; a Clause context does not reach across them, nor across a line
// break.
std::u32string_view ClauseEnds();
// Characters that end a sentence; "." only where a space or the end of the message follows.
std::u32string_view SentenceEnds();

}  // namespace smsdock::code_rules
