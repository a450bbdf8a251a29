/*
 * Checks FindVerificationCode over messages in many languages, each written in UTF-8 and passed
 * through AsReceived. That way each message arrives in GBK with decimal references, as the page
 * reader gives it. The result is compared with the code a person would type, or with no code for
 * messages whose numbers are all something else. A second test feeds FindVerificationCodeIn a
 * Unicode reading directly, bypassing the GBK step.
 */
#include "codes/verification_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/codes/as_received.h"

namespace smsdock {
namespace {

using testing_support::AsReceived;

// One message, the code expected from it and a name. The name also becomes the instance's test
// name, so every name must be unique and a valid identifier.
struct MessageCase {
    const char* name;
    std::string message;  // UTF-8, handed over as the page reader hands it
    // Empty when the message carries no code. Otherwise it holds the normalized code: full-width
    // digits and letters and Arabic-Indic digits become ASCII, hyphen, space and single-digit
    // groups are joined, a leading G- is dropped, and letter codes keep their case.
    std::optional<std::string> code;
    // Prints only the name, so a failure names the case instead of dumping the message bytes.
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

// A typed constant that keeps the case lists readable; it converts to an empty optional code.
const std::nullopt_t kNoCode = std::nullopt;

class FindVerificationCodeTest : public testing::TestWithParam<MessageCase> {};

// Finder result and expectation must agree exactly: both empty or both the same code.
TEST_P(FindVerificationCodeTest, FindsTheCodeAPersonWouldType) {
    // AsReceived turns the UTF-8 message into GBK Text with references for characters GBK lacks,
    // so the finder sees what it would see in use.
    const std::optional<Text> found = FindVerificationCode(AsReceived(GetParam().message));
    // The expectation is built straight from the UTF-8 string without conversion. This matches
    // only because every expected code is ASCII, which UTF-8 and GBK encode with the same bytes.
    const std::optional<Text> expected =
        GetParam().code ? std::optional<Text>(Text(*GetParam().code)) : std::nullopt;
    // Printing the message on failure shows the text the case is about.
    EXPECT_EQ(found, expected) << GetParam().message;
}

// Order numbers, card tails, amounts, dates and phone numbers lose to the code even when nearer
// the code word, and a tie goes to the number after it. Three or ten digits count only right
// beside the code word. Two different codes vouched for alike yield none, while one repeated code
// is taken. In a link only a parameter or path segment naming a code counts. Pickup codes, postal
// PINs and numbers to call give nothing, and Xcode and Unicode are no code words though
// Anmeldecode is.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindVerificationCodeTest,
    testing::Values(
        // Chinese carrier-style messages.
        MessageCase{"StoreCodeBeforeValidity", "【某宝】验证码482913，5分钟内有效，请勿泄露。",
                    "482913"},
        MessageCase{"CodeAfterColon", "您的验证码是：8848，请于10分钟内输入", "8848"},
        MessageCase{
            "CarrierLongText",
            "【中国移动】尊敬的客户，您本次办理业务的随机验证码为：662341，该验证码在5分钟内有效。",
            "662341"},
        MessageCase{"BankCardTailAndAmount",
                    "【某银行】您尾号1234的卡正在进行网上支付，金额128."
                    "50元，动态密码为736215，请勿告诉他人。",
                    "736215"},
        MessageCase{"OrderNumberNearerThanCode", "您的订单88213456验证码：7315，订单金额¥99.00",
                    "7315"},
        MessageCase{"CardTailNearerThanCode", "验证码发送至尾号8841的手机：330012", "330012"},
        MessageCase{"DateTimeAndServiceNumber",
                    "【某银行】您于05月01日12:30登录手机银行，验证码593016，客服电话95588",
                    "593016"},
        MessageCase{"PhoneNumberToCall", "验证码：3390。如有疑问请致电95588", "3390"},
        MessageCase{"ElevenDigitPhone", "验证码：5817，您的账号13800138000已登录", "5817"},
        MessageCase{"AmountInYuanWithCurrencyWord",
                    "【某银行】您的账户5月1日消费 RMB 1280，动态码 447120 ，30分钟有效", "447120"},
        MessageCase{"YearAndClockTime", "【某网】动态码7720，于2024年5月1日 23:59 前有效", "7720"},
        MessageCase{"Traditional", "驗證碼：739201，請於5分鐘內輸入", "739201"},
        MessageCase{"FullWidthDigits", "【某网】您的验证码为：５８３１２０，３０分钟内有效",
                    "583120"},
        MessageCase{"FullWidthLetters", "您的激活码：Ａ７Ｋ９Ｑ２", "A7K9Q2"},
        MessageCase{"TagAroundCode", "验证码：<b>4829</b>", "4829"},
        MessageCase{"LineBreakAroundCode", "验证码<br>4829<br>请勿泄露", "4829"},
        MessageCase{"KeywordAsReferences", "&#x9A8C;&#x8BC1;&#x7801;&#65306;1234", "1234"},
        MessageCase{"NoBreakSpaceThenValidity", "验证码：4829&nbsp;5分钟内有效", "4829"},
        // English.
        MessageCase{"CodeBeforeKeyword", "482913 is your Instagram code. Don't share it.",
                    "482913"},
        MessageCase{"HyphenGroups", "Your verification code is 512-884", "512884"},
        MessageCase{"SingleDigitGroups", "Use 5 3 9 8 2 1 to verify your account", "539821"},
        MessageCase{"PairGroupsAndTollFreeNumber",
                    "Chase: Your one-time code is 92 81 64. Call 1-800-935-9935 if you didn't "
                    "request it",
                    "928164"},
        MessageCase{"FourDigitGroups", "Use code 8412 9931 to sign in", "84129931"},
        MessageCase{"GooglePrefix", "G-123456 is your Google verification code.", "123456"},
        MessageCase{"GooglePrefixWithoutKeyword", "G-601924", "601924"},
        MessageCase{"GooglePrefixInsideALink", "See https://example.com/G-601924 for details",
                    kNoCode},
        MessageCase{"Alphanumeric", "Your login code: A7K9Q2. It expires in 10 minutes.", "A7K9Q2"},
        MessageCase{"ShortCodeToReplyTo",
                    "Your Uber code: 4421. Never share this code. Reply STOP ASAP to 89203 to "
                    "unsubscribe.",
                    "4421"},
        MessageCase{"LinkWithDigits",
                    "Your WhatsApp code: 123-456. You can also tap on this link to verify your "
                    "phone: v.whatsapp.com/774455",
                    "123456"},
        MessageCase{"TelegramLink",
                    "Telegram code: 52109\n\nYou can also tap on this link to log in:\n"
                    "https://t.me/login/52109",
                    "52109"},
        MessageCase{"OrderAndDate", "Your Amazon OTP is 739104. Order #40321 will arrive 05/14.",
                    "739104"},
        MessageCase{"MaskedCardNearer", "Your OTP for card ****8841 is 330012", "330012"},
        MessageCase{"AccountTail", "Your verification code for account …4412 is 8855", "8855"},
        MessageCase{"OrderBetweenKeywordAndCode", "Your code for order 58213 is 4471", "4471"},
        MessageCase{"AmountBetweenKeywordAndCode", "Your code for the payment of $2999 is 6620",
                    "6620"},
        MessageCase{"ModelNumberBetweenKeywordAndCode",
                    "Your login code for device XR-8812 is 3307", "3307"},
        MessageCase{"AppleIdBeforeKeyword", "Your Apple ID Code is: 556677. Don't share it.",
                    "556677"},
        MessageCase{"NearestOfTwo", "Room 1407 booked. Your code is 8765", "8765"},
        MessageCase{"TieGoesToTheCodeAfterTheKeyword", "Store 2231 code 6612", "6612"},
        MessageCase{"PinInCapitals", "PIN: 7712", "7712"},
        // Other languages; what GBK lacks arrives as numeric references.
        MessageCase{"Spanish", "Tu código de verificación es 481920. No lo compartas.", "481920"},
        MessageCase{"Portuguese", "Seu código de verificação é: 663201", "663201"},
        MessageCase{"Russian", "Код подтверждения: 7741. Никому не сообщайте его.", "7741"},
        MessageCase{"German", "Ihr Bestätigungscode lautet 390114. Er ist 10 Minuten gültig.",
                    "390114"},
        MessageCase{"French", "Votre code de vérification est 827163", "827163"},
        MessageCase{"Italian", "Il tuo codice è 55182", "55182"},
        MessageCase{"Japanese", "認証コード：502718 このコードは10分間有効です。", "502718"},
        MessageCase{"Korean", "[Web발신] 인증번호 [482913]을 입력해주세요.", "482913"},
        MessageCase{"Indonesian", "Kode verifikasi Anda adalah 3312. Jangan berikan kode ini.",
                    "3312"},
        MessageCase{"Turkish", "Doğrulama kodunuz: 918273", "918273"},
        MessageCase{"Vietnamese", "Mã xác minh của bạn là 771204", "771204"},
        MessageCase{"Arabic", "رمز التحقق الخاص بك هو 5512", "5512"},
        MessageCase{"ArabicIndicDigits", "رمز التحقق: ٤٨٢٩", "4829"},
        // No code: no keyword, or every number is something else.
        MessageCase{"DeliveryNotice", "【某快递】您的包裹已到达驿站，取件码 3-2-1108，请及时领取",
                    kNoCode},
        MessageCase{"BankBalance",
                    "【某银行】您尾号6688的储蓄卡5月1日12:30支出2000.00元，余额13520.66元。",
                    kNoCode},
        MessageCase{"Marketing",
                    "【某宝】双11狂欢，满300减50，点击 https://m.tb.cn/h.5Xyz 领券，回T退订",
                    kNoCode},
        MessageCase{"ExpiredCodeWithDate", "您的验证码已过期，请于2024年5月1日前重新获取", kNoCode},
        MessageCase{"PaymentAmount", "支付验证码：您正在支付人民币2999元", kNoCode},
        MessageCase{"CardChargedAtTime",
                    "Verify: your card ending in 4417 was charged $2500 at 12:45", kNoCode},
        MessageCase{"PhoneNumberInGroups",
                    "Your PIN has been changed. If this wasn't you, call 0800 123 4567.", kNoCode},
        MessageCase{"CountryCodePhone", "Your verification code was sent to +1 415 555 0123",
                    kNoCode},
        MessageCase{"OnlyAHotline", "If you did not request a code, call 95588", kNoCode},
        MessageCase{"CountryCodeThenEightDigits", "Your verification code was sent to +65 91234567",
                    kNoCode},
        MessageCase{"PhoneNumberInPairs", "Verify your number: 55 12 33 98", kNoCode},
        MessageCase{"LowerCasePin", "Drop a pin at 4821 Main Street", kNoCode},
        MessageCase{"OrderToConfirm", "Confirm delivery of order 58213 at 14:00", kNoCode},
        MessageCase{"DateAndAddress",
                    "Login alert: new sign-in on 2024-05-01 at 09:30:15 from 192.168.1.20",
                    kNoCode},
        MessageCase{"PromoCode", "Use promo code SAVE20 or 4821 at checkout for 20% off", kNoCode},
        MessageCase{"FarFromKeyword",
                    "Your verification was successful. Thanks for choosing us! Visit our store "
                    "any day and show the cashier the number 4471 at the door.",
                    kNoCode},
        MessageCase{"DataQuantities", "流量包验证码：您已使用1024MB，剩余 3000 MB", kNoCode},
        MessageCase{"TooLongForACode", "Your verification ID is 123456789012", kNoCode},
        // A link's parameter that names a code carries it, beside a verb alone too; its other
        // numbers never do.
        MessageCase{"CodeOnlyInLink", "Verify your email: https://example.com/verify?code=482913",
                    "482913"},
        MessageCase{"CodeInLinkBesideOtherNumbers",
                    "Confirm your payment: https://pay.example/c?order=44120&otp=604182&ts=17145",
                    "604182"},
        MessageCase{"CodeInLinkPathAfterTheVerb", "Open https://a.example/otp/739014/ to sign in",
                    "739014"},
        MessageCase{"LinkNumbersNamedNoCode",
                    "Verify your email: https://example.com/v?uid=482913&ts=171456&order=55120",
                    kNoCode},
        MessageCase{"LinkActionPathBesideAVerbAlone",
                    "Confirm your booking: https://hotel.example/confirm/482913", kNoCode},
        MessageCase{"ThousandsAndDecimals", "Verify payment of 1,234,500 or 2650.50 USD", kNoCode},
        // Codes that only a code word right beside them makes codes.
        MessageCase{"ThreeDigitsBesideTheCodeWord", "Your code is 482", "482"},
        MessageCase{"ThreeDigitsFartherAway", "Your code was sent. Room 482 is ready.", kNoCode},
        MessageCase{"TenDigitsBesideTheCodeWord", "Verification code: 4829103847", "4829103847"},
        MessageCase{"TenDigitsFartherAway", "Your code was sent to the number 4829103847 today",
                    kNoCode},
        MessageCase{"CapitalsHandedOver", "Your verification code is KXMQTA.", "KXMQTA"},
        MessageCase{"CapitalsNotHandedOver", "Your code has been BLOCKED", kNoCode},
        MessageCase{"LettersUnderTheCodeWordsLine", "Security code\nBKPHXT\nValid 5 min", "BKPHXT"},
        MessageCase{"NumberUnderTheCodeWordsLine", "OTP:<br>739104<br>Amount: EUR 1,234.56",
                    "739104"},
        MessageCase{"ANumberBeatsLetters", "Kode OTP DANA Anda: 904172", "904172"},
        MessageCase{"DashedPairs", "Your security code is 48-29", "4829"},
        MessageCase{"DashedLettersAndDigits", "Your activation code is TRW-8KD", "TRW8KD"},
        MessageCase{"DashedLettersInALongerName", "Your activation code for AB-TRW-8KD is sent",
                    kNoCode},
        MessageCase{"ShortDigitsThenCapitals", "Codice di attivazione: 27KM.", "27KM"},
        MessageCase{"DistanceNotBesideACodeWord", "Code sent. The store is 27KM away.", kNoCode},
        // India's PIN code ends an address; a PIN to type does not.
        MessageCase{"PostalPinAfterAnAddress",
                    "Verify address: MG Road, Bengaluru, PIN code 560001", kNoCode},
        MessageCase{"PinAfterAGreeting", "Welcome, PIN: 4821. Do not share it.", "4821"},
        MessageCase{"MonthAndDayAreNoCode", "Your code expires 06-18", kNoCode},
        // What only looks like a code word, or speaks of no code to type.
        MessageCase{"WordEndingInCode", "Xcode 1542 is out, Unicode 5821 too", kNoCode},
        MessageCase{"CompoundOfCode", "Ihr Anmeldecode: 5821", "5821"},
        MessageCase{"PasswordEnteredWrongly", "Wrong password entered for card 4821 **** 1234",
                    kNoCode},
        MessageCase{"TwoCodesVouchedForEqually", "Your code: 482913. Backup code: 739104.",
                    kNoCode},
        MessageCase{"OneCodeTwice", "Your code: 482913. Again, code: 482913.", "482913"},
        MessageCase{"PasswordChanged", "Your password was changed. Ref 582019.", kNoCode},
        // A parcel's pickup code is no code, nor any other number of such a message.
        MessageCase{"PickupCode", "Parcel in locker 14 at station 2290. Pickup code: 583920",
                    kNoCode},
        MessageCase{"PlainCodeWordBesideAParcel", "Paczka 6201 czeka w automacie. Kod: 512908",
                    kNoCode},
        MessageCase{"StrongCodeWordBesideAParcel", "【顺丰】您的收货验证码为 4828，请勿告知他人",
                    "4828"},
        // A number to call, whichever side its verb stands.
        MessageCase{"CallVerbAfterTheNumber", "OTP न मिलने पर 1800123456 पर कॉल करें।", kNoCode},
        MessageCase{"SentToANumber", "Your code was sent to 6123 4567", kNoCode},
        // A channel's name after the code word, a code in a link the text names.
        MessageCase{"ChannelAfterTheCodeWord", "Kod SMS: 3307. Przelew 150,00 PLN", "3307"},
        MessageCase{"ThreeDSecure", "Cod 3D Secure pentru plata de 150,00 RON: 582019", "582019"},
        MessageCase{"CodeInALinkTheTextNames",
                    "Your login code: https://app.example.com/l?uid=58213&code=739201", "739201"},
        MessageCase{"TwoCodesInALink", "Your code: https://a.example/v?code=739201&otp=582019",
                    kNoCode},
        MessageCase{"LettersBeforeABracket", "ワンタイムパスワード：kqzrtw（有効期限：30分）",
                    "kqzrtw"}),
    [](const auto& info) { return std::string(info.param.name); });

// FindVerificationCodeIn works on a reading held as UTF-32 and returns a std::string, so Korean
// that GBK lacks can be given as it is, with no references.
TEST(FindVerificationCodeInTest, TakesAReadingDirectly) {
    EXPECT_EQ(FindVerificationCodeIn(U"인증번호 482913"), std::optional<std::string>("482913"));
    // An empty reading yields no code.
    EXPECT_EQ(FindVerificationCodeIn(U""), std::nullopt);
}

}  // namespace
}  // namespace smsdock
