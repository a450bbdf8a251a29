/*
 * Holds the word lists and number shapes that verification-code reading works from, as constexpr
 * tables in an anonymous namespace, each handed out by an accessor that returns a span or a string
 * view over it. Terms pair a string with a Match mode, code words add a Weight, rejecting contexts
 * add a Reach, and pickup words may add a flag for needing a parcel word. The tables are data
 * only: nothing here matches text, and no table refers to another. The same words recur across
 * several tables (postal codes among the decoys and the contexts before a number, "sms" among
 * phone contexts and channel words), and each copy is edited on its own.
 */
#include "codes/code_rules.h"

namespace smsdock::code_rules {
namespace {

// The short aliases keep each table row on one line; they are plain copies of the enum values and
// add nothing of their own.
constexpr Match kAnywhere = Match::Anywhere;
constexpr Match kWord = Match::Word;
constexpr Match kWordStart = Match::WordStart;
constexpr Match kExactWord = Match::ExactWord;
constexpr Match kWordEnd = Match::WordEnd;
// Reach appears only in the rejecting contexts, so these three aliases are used by kBefore and
// kAfter alone.
constexpr Reach kAdjacent = Reach::Adjacent;
constexpr Reach kClause = Reach::Clause;
constexpr Reach kPhone = Reach::Phone;

// clang-format off
constexpr Weight kStrong = Weight::Strong;
// Every code word takes one of the two weights. In the table below, compounds that name a
// verification code or a one-time password are kStrong, while bare words for a code or a password,
// such as 代码, 密码, "code" or "password", are kPlain.
constexpr Weight kPlain = Weight::Plain;

// Grouped by language, not sorted. Scripts written without spaces between words, such as Chinese,
// Japanese and Thai, use kAnywhere; Latin and Cyrillic rows mostly need word edges, with kWordEnd
// where a language glues the keyword onto the end of a compound ("Anmeldecode" ends in "code") and
// kWordStart where the ending inflects ("kód" begins "kódu"). Multi-word phrases sit beside their
// parts, so "verification code" is kStrong although "code" alone is kPlain. The same text can
// appear twice with different modes, as "kodu" and "kodi" do.
constexpr CodeWord kCodeWords[] = {
    // Chinese, simplified and traditional: the compounds of 验证/驗證, 校验, 动态 and 密码.
    {{U"验证码", kAnywhere}, kStrong}, {{U"校验码", kAnywhere}, kStrong},
    {{U"动态码", kAnywhere}, kStrong}, {{U"确认码", kAnywhere}, kStrong},
    {{U"激活码", kAnywhere}, kStrong}, {{U"认证码", kAnywhere}, kStrong},
    {{U"安全码", kAnywhere}, kStrong}, {{U"动态密码", kAnywhere}, kStrong},
    {{U"验证代码", kAnywhere}, kStrong}, {{U"安全代码", kAnywhere}, kStrong},
    {{U"随机密码", kAnywhere}, kStrong}, {{U"随机码", kAnywhere}, kStrong},
    {{U"一次性密码", kAnywhere}, kStrong}, {{U"动态口令", kAnywhere}, kStrong},
    {{U"验证密码", kAnywhere}, kStrong}, {{U"验证短信", kAnywhere}, kStrong},
    {{U"验证信息", kAnywhere}, kStrong}, {{U"验证口令", kAnywhere}, kStrong},
    {{U"验证号码", kAnywhere}, kStrong}, {{U"登录码", kAnywhere}, kStrong},
    {{U"验证号", kAnywhere}, kStrong}, {{U"验证编码", kAnywhere}, kStrong},
    {{U"短信码", kAnywhere}, kStrong}, {{U"驗證號", kAnywhere}, kStrong},
    {{U"驗證碼", kAnywhere}, kStrong}, {{U"校驗碼", kAnywhere}, kStrong},
    {{U"動態碼", kAnywhere}, kStrong}, {{U"確認碼", kAnywhere}, kStrong},
    {{U"激活碼", kAnywhere}, kStrong}, {{U"認證碼", kAnywhere}, kStrong},
    {{U"安全碼", kAnywhere}, kStrong}, {{U"動態密碼", kAnywhere}, kStrong},
    {{U"安全代碼", kAnywhere}, kStrong}, {{U"隨機密碼", kAnywhere}, kStrong},
    {{U"動態口令", kAnywhere}, kStrong}, {{U"驗證代碼", kAnywhere}, kStrong},
    {{U"驗證密碼", kAnywhere}, kStrong}, {{U"驗證簡訊", kAnywhere}, kStrong},
    {{U"驗證訊息", kAnywhere}, kStrong}, {{U"一次性密碼", kAnywhere}, kStrong},
    {{U"登入碼", kAnywhere}, kStrong},
    {{U"代码", kAnywhere}, kPlain}, {{U"代碼", kAnywhere}, kPlain},
    {{U"密码", kAnywhere}, kPlain}, {{U"密碼", kAnywhere}, kPlain},
    {{U"口令", kAnywhere}, kPlain},
    // English, and the compounds of German, Dutch and the Nordic languages (Anmeldecode,
    // verificatiecode, verifieringskod, engangskode); Indonesian and Malay kode, kod.
    {{U"code", kWordEnd}, kPlain}, {{U"kode", kWordEnd}, kPlain}, {{U"kod", kWordEnd}, kPlain},
    {{U"codes", kWord}, kPlain}, {{U"koden", kWordEnd}, kPlain},
    {{U"passcode", kWord}, kStrong}, {{U"otp", kWord}, kStrong}, {{U"token", kWord}, kPlain},
    {{U"one-time", kWord}, kStrong}, {{U"one time", kWord}, kStrong},
    {{U"onetime", kWord}, kStrong}, {{U"PIN", kExactWord}, kPlain},
    {{U"pincode", kWord}, kPlain}, {{U"password", kWordEnd}, kPlain},
    {{U"verification code", kWord}, kStrong}, {{U"security code", kWord}, kStrong},
    {{U"login code", kWord}, kStrong}, {{U"sign-in code", kWord}, kStrong},
    {{U"sign in code", kWord}, kStrong}, {{U"access code", kWord}, kStrong},
    {{U"confirmation code", kWord}, kStrong}, {{U"authentication code", kWord}, kStrong},
    {{U"sms code", kWord}, kStrong}, {{U"smscode", kWord}, kStrong},
    {{U"sms-code", kWord}, kStrong}, {{U"mpin", kWord}, kPlain}, {{U"tpin", kWord}, kPlain},
    // Spanish, Portuguese, Italian, French, Romanian.
    {{U"código", kWord}, kPlain}, {{U"codigo", kWord}, kPlain}, {{U"codice", kWord}, kPlain},
    {{U"clave", kWord}, kPlain}, {{U"contraseña", kWord}, kPlain},
    {{U"contrasena", kWord}, kPlain}, {{U"senha", kWord}, kPlain},
    {{U"chave de segurança", kWord}, kStrong}, {{U"clave dinámica", kWord}, kStrong},
    {{U"clave dinamica", kWord}, kStrong}, {{U"código de verificación", kWord}, kStrong},
    {{U"código de verificação", kWord}, kStrong}, {{U"código de seguridad", kWord}, kStrong},
    {{U"código de segurança", kWord}, kStrong}, {{U"codice di verifica", kWord}, kStrong},
    {{U"codice otp", kWord}, kStrong}, {{U"password monouso", kWord}, kStrong},
    {{U"mot de passe", kWord}, kPlain}, {{U"code de vérification", kWord}, kStrong},
    {{U"code de sécurité", kWord}, kStrong}, {{U"code de confirmation", kWord}, kStrong},
    {{U"usage unique", kWord}, kStrong}, {{U"un solo uso", kWord}, kStrong},
    {{U"uso único", kWord}, kStrong}, {{U"codul", kWord}, kPlain},
    {{U"cod de verificare", kWord}, kStrong}, {{U"cod de confirmare", kWord}, kStrong},
    {{U"cod de autentificare", kWord}, kStrong}, {{U"cod de securitate", kWord}, kStrong},
    {{U"parola", kWord}, kPlain}, {{U"Cod", kExactWord}, kPlain}, {{U"cod", kExactWord}, kPlain},
    {{U"codului", kWord}, kPlain}, {{U"palavra-passe", kWord}, kPlain},
    // German and Dutch banks' transaction numbers and passwords; Malay TAC.
    {{U"TAN", kExactWord}, kStrong}, {{U"mTAN", kExactWord}, kStrong},
    {{U"smsTAN", kExactWord}, kStrong}, {{U"pushTAN", kExactWord}, kStrong},
    {{U"mobileTAN", kExactWord}, kStrong},
    {{U"TAC", kExactWord}, kStrong}, {{U"passwort", kWordEnd}, kPlain},
    {{U"kennwort", kWordEnd}, kPlain}, {{U"wachtwoord", kWordEnd}, kPlain},
    {{U"lösenord", kWordEnd}, kPlain}, {{U"passord", kWordEnd}, kPlain},
    {{U"adgangskode", kWord}, kPlain}, {{U"engangskode", kWord}, kStrong},
    {{U"engangskod", kWord}, kStrong}, {{U"engångskod", kWordStart}, kStrong},
    {{U"einmalpasswort", kWord}, kStrong}, {{U"einmalcode", kWord}, kStrong},
    {{U"kodeord", kWordEnd}, kPlain}, {{U"kodeordet", kWord}, kPlain},
    {{U"passordet", kWord}, kPlain},
    // Polish, Czech, Slovak, Hungarian.
    {{U"kodu", kWord}, kPlain}, {{U"kodem", kWord}, kPlain}, {{U"hasł", kWordStart}, kPlain},
    {{U"hasło jednorazowe", kWord}, kStrong}, {{U"kod sms", kWord}, kStrong},
    {{U"kod weryfikacyjny", kWord}, kStrong}, {{U"kód", kWordStart}, kPlain},
    {{U"hesl", kWordStart}, kPlain}, {{U"jelsz", kWordStart}, kPlain},
    {{U"ellenőrző kód", kWord}, kStrong}, {{U"megerősítő kód", kWord}, kStrong},
    {{U"egyszer használatos", kWord}, kStrong},
    {{U"overovací kód", kWord}, kStrong}, {{U"ověřovací kód", kWord}, kStrong},
    {{U"jednorazov", kWordStart}, kStrong}, {{U"jednorázov", kWordStart}, kStrong},
    // The Baltic and South Slavic languages, Albanian, Azerbaijani, Armenian.
    {{U"kodas", kWord}, kPlain}, {{U"kodą", kWord}, kPlain}, {{U"kods", kWord}, kPlain},
    {{U"kood", kWord}, kPlain}, {{U"koda", kWord}, kPlain}, {{U"kodi", kWord}, kPlain},
    {{U"lozink", kWordStart}, kPlain}, {{U"şifrə", kWordStart}, kPlain},
    {{U"կոդ", kWordStart}, kPlain}, {{U"парола", kWord}, kPlain},
    // Bulgarian and Serbian (кодът, еднократна парола, šifra, лозинка, jednokratna lozinka).
    {{U"кодът", kWord}, kPlain}, {{U"еднократ", kWordStart}, kStrong},
    {{U"šifr", kWordStart}, kPlain}, {{U"шифр", kWordStart}, kPlain},
    {{U"лозинк", kWordStart}, kPlain}, {{U"jednokratn", kWordStart}, kStrong},
    {{U"једнократн", kWordStart}, kStrong},
    // Kazakh, Kyrgyz and Uzbek (коды, кодыңыз, tasdiqlash kodi).
    {{U"коды", kWordStart}, kPlain}, {{U"kodi", kWordStart}, kPlain},
    // Russian and Ukrainian, also as written in Latin letters.
    {{U"код", kWord}, kPlain}, {{U"кода", kWord}, kPlain}, {{U"коду", kWord}, kPlain},
    {{U"кодом", kWord}, kPlain}, {{U"парол", kWordStart}, kPlain},
    {{U"код подтверждения", kWord}, kStrong}, {{U"код підтвердження", kWord}, kStrong},
    {{U"одноразов", kWordStart}, kStrong}, {{U"parol", kWordStart}, kPlain},
    {{U"kod podtverzhdeniya", kWord}, kStrong}, {{U"kod podtverzhdenia", kWord}, kStrong},
    // Turkish.
    {{U"kodu", kWordStart}, kPlain}, {{U"şifre", kWordStart}, kPlain},
    {{U"sifre", kWordStart}, kPlain}, {{U"doğrulama kodu", kWordStart}, kStrong},
    {{U"tek kullanımlık", kWord}, kStrong},
    // Vietnamese (mã xác minh, mã OTP, mật khẩu), also as typed without accents.
    {{U"mã", kWord}, kPlain}, {{U"mật khẩu", kWord}, kPlain}, {{U"ma xac minh", kWord}, kStrong},
    {{U"ma xac thuc", kWord}, kStrong}, {{U"ma xac nhan", kWord}, kStrong},
    {{U"ma otp", kWord}, kStrong}, {{U"ma kich hoat", kWord}, kStrong},
    {{U"ma dang nhap", kWord}, kStrong}, {{U"ma bao mat", kWord}, kStrong},
    {{U"ma giao dich", kWord}, kStrong}, {{U"mat khau", kWord}, kPlain},
    {{U"mã xác minh", kWord}, kStrong}, {{U"mã xác thực", kWord}, kStrong},
    {{U"mã xác nhận", kWord}, kStrong}, {{U"mã kích hoạt", kWord}, kStrong},
    {{U"mã bảo mật", kWord}, kStrong}, {{U"mã đăng nhập", kWord}, kStrong},
    // Indonesian, Malay, Tagalog, Swahili.
    {{U"kata sandi", kWord}, kPlain}, {{U"sandi", kWord}, kPlain},
    {{U"kata laluan", kWord}, kPlain}, {{U"kod pengesahan", kWord}, kStrong},
    {{U"kode verifikasi", kWord}, kStrong}, {{U"msimbo", kWord}, kPlain},
    {{U"uthibitisho", kWord}, kStrong}, {{U"ya siri", kWord}, kPlain},
    {{U"nenosiri", kWord}, kPlain}, {{U"neno la siri", kWord}, kPlain},
    {{U"nenosiri la mara moja", kWord}, kStrong}, {{U"nambari ya kuthibitisha", kWord}, kStrong},
    {{U"nambari ya uthibitisho", kWord}, kStrong},
    // Finnish (vahvistuskoodi, koodisi, salasana, tunnusluku), inflected inside words.
    {{U"koodi", kAnywhere}, kPlain}, {{U"salasana", kAnywhere}, kPlain},
    {{U"tunnusluku", kAnywhere}, kPlain},
    // Greek (κωδικός, κωδικό, κωδικού) and Georgian (კოდი, კოდია, პაროლი).
    {{U"κωδικ", kWordStart}, kPlain}, {{U"κωδικός επαλήθευσης", kWord}, kStrong},
    {{U"κωδικός μίας χρήσης", kWord}, kStrong}, {{U"კოდ", kWordStart}, kPlain},
    {{U"პაროლ", kWordStart}, kPlain}, {{U"ერთჯერად", kWordStart}, kStrong},
    // Japanese.
    {{U"認証コード", kAnywhere}, kStrong}, {{U"確認コード", kAnywhere}, kStrong},
    {{U"認証番号", kAnywhere}, kStrong}, {{U"確認番号", kAnywhere}, kStrong},
    {{U"暗証番号", kAnywhere}, kPlain}, {{U"コード", kAnywhere}, kPlain},
    {{U"ワンタイムパスワード", kAnywhere}, kStrong}, {{U"パスワード", kAnywhere}, kPlain},
    {{U"セキュリティコード", kAnywhere}, kStrong}, {{U"ログインコード", kAnywhere}, kStrong},
    // Korean (인증번호, 인증 코드, 확인 코드, 비밀번호, 보안코드).
    {{U"인증번호", kAnywhere}, kStrong}, {{U"인증 코드", kAnywhere}, kStrong},
    {{U"인증코드", kAnywhere}, kStrong}, {{U"확인 코드", kAnywhere}, kStrong},
    {{U"확인코드", kAnywhere}, kStrong}, {{U"확인번호", kAnywhere}, kStrong},
    {{U"보안코드", kAnywhere}, kStrong}, {{U"비밀번호", kAnywhere}, kPlain},
    {{U"코드", kAnywhere}, kPlain},
    // Arabic (رمز, كود, كلمة المرور), Persian (کد, رمز عبور, رمز پویا), Urdu (کوڈ).
    {{U"رمز", kAnywhere}, kPlain}, {{U"كود", kAnywhere}, kPlain},
    {{U"رمز التحقق", kAnywhere}, kStrong}, {{U"كلمة المرور", kAnywhere}, kPlain},
    {{U"كلمة السر", kAnywhere}, kPlain}, {{U"كلمة مرور", kAnywhere}, kPlain},
    {{U"لمرة واحدة", kAnywhere}, kStrong}, {{U"کد", kWord}, kPlain},
    {{U"کد تایید", kAnywhere}, kStrong}, {{U"کد تأیید", kAnywhere}, kStrong},
    {{U"یکبار مصرف", kAnywhere}, kStrong}, {{U"رمز پویا", kAnywhere}, kStrong},
    {{U"گذرواژه", kAnywhere}, kPlain}, {{U"کوڈ", kAnywhere}, kPlain},
    {{U"او ٹی پی", kAnywhere}, kStrong},
    // Hebrew (קוד, הקוד, סיסמה): prefixes join the word, so a match ends the word.
    {{U"קוד", kWordEnd}, kPlain}, {{U"סיסמה", kWordEnd}, kPlain},
    {{U"סיסמא", kWordEnd}, kPlain}, {{U"קוד אימות", kWordEnd}, kStrong},
    {{U"קוד האימות", kWordEnd}, kStrong}, {{U"חד פעמי", kWordStart}, kStrong},
    // Thai (รหัส, รหัสยืนยัน, รหัสผ่าน), Hindi (कोड, ओटीपी, पासवर्ड), Bengali (কোড, ওটিপি, পিন).
    {{U"รหัส", kAnywhere}, kPlain}, {{U"รหัสยืนยัน", kAnywhere}, kStrong},
    {{U"कोड", kAnywhere}, kPlain}, {{U"ओटीपी", kAnywhere}, kStrong},
    {{U"पासवर्ड", kAnywhere}, kPlain},
    {{U"কোড", kAnywhere}, kPlain}, {{U"ওটিপি", kAnywhere}, kStrong},
    {{U"পিন", kAnywhere}, kPlain},
    // Marathi shares Hindi's words; Telugu, Tamil, Gujarati, Punjabi, Kannada, Malayalam (కోడ్,
    // குறியீடு, કોડ, ਕੋਡ, ಕೋಡ್, കോഡ്) and their OTP.
    {{U"కోడ్", kAnywhere}, kPlain}, {{U"ఓటీపీ", kAnywhere}, kStrong},
    {{U"குறியீடு", kAnywhere}, kPlain}, {{U"கடவுச்சொல்", kAnywhere}, kPlain},
    {{U"ஓடிபி", kAnywhere}, kStrong}, {{U"કોડ", kAnywhere}, kPlain},
    {{U"ઓટીપી", kAnywhere}, kStrong}, {{U"ਕੋਡ", kAnywhere}, kPlain},
    {{U"ਓਟੀਪੀ", kAnywhere}, kStrong}, {{U"ಕೋಡ್", kAnywhere}, kPlain},
    {{U"ಒಟಿಪಿ", kAnywhere}, kStrong}, {{U"കോഡ്", kAnywhere}, kPlain},
    {{U"ഒടിപി", kAnywhere}, kStrong},
    // Hausa, Yoruba (lambar sirri, koodu).
    {{U"lambar sirri", kWord}, kPlain}, {{U"lambar tabbatarwa", kWord}, kStrong},
    {{U"kalmar sirri", kWord}, kPlain}, {{U"kalmar wucewa", kWord}, kPlain},
    {{U"kalmar sirri ta lokaci ɗaya", kWord}, kStrong},
    {{U"koodu", kWord}, kPlain}, {{U"ọ̀rọ̀ aṣínà", kWord}, kPlain}, {{U"oro asina", kWord}, kPlain},
    {{U"ọ̀rọ̀ ìgbaniwọlé", kWord}, kPlain}, {{U"oro igbaniwole", kWord}, kPlain},
    // Amharic (ኮድ, የይለፍ ቃል, የአንድ ጊዜ): a code word may carry a suffix (ኮድዎ, your code).
    {{U"ኮድ", kAnywhere}, kPlain}, {{U"የይለፍ ቃል", kAnywhere}, kPlain},
    {{U"የአንድ ጊዜ", kAnywhere}, kStrong}, {{U"ማረጋገጫ ኮድ", kAnywhere}, kStrong},
    {{U"পাসওয়ার্ড", kAnywhere}, kPlain},
};

// Verbs and nouns of verifying, confirming and signing in; unlike code words they carry no weight.
// Stems cut before an inflection use kWordStart, so "bestätig" covers "bestätigen" and
// "bestätigt", and "подтвер" covers "подтвердите" and "подтверждения". Accented and unaccented
// spellings are both listed where messages may drop the accents, as "xác minh" and "xac minh".
// "ማረጋገጫ" is also the first word of the code word "ማረጋገጫ ኮድ", so a message holding that code word
// holds this keyword too.
constexpr Term kActionKeywords[] = {
    {U"verification", kWord}, {U"verify", kWord}, {U"confirm", kWord},
    {U"confirmation", kWord}, {U"authentication", kWord}, {U"sign-in", kWord},
    {U"sign in", kWord}, {U"login", kWord}, {U"log-in", kWord}, {U"log in", kWord},
    {U"authorize", kWord}, {U"authorise", kWord}, {U"approve", kWord},
    // verificación, verificação, verifica; vérification; autenticación, autorizar.
    {U"verifica", kWordStart}, {U"vérification", kWord}, {U"valider", kWord},
    {U"validez", kWord}, {U"validation", kWord}, {U"confirma", kWord}, {U"confirmar", kWord},
    {U"confirme", kWord}, {U"conferma", kWord}, {U"confermare", kWord},
    {U"autentica", kWordStart}, {U"autoriz", kWordStart}, {U"iniciar sesión", kWord},
    {U"bestätig", kWordStart}, {U"anmeld", kWordStart}, {U"bevestig", kWordStart},
    {U"inlog", kWordStart}, {U"potwierdz", kWordStart}, {U"autoryzac", kWordStart},
    {U"logowani", kWordStart}, {U"ověř", kWordStart}, {U"přihlášení", kWord},
    // подтвердите, подтверждения, підтвердження, вход, входу.
    {U"подтвер", kWordStart}, {U"підтвер", kWordStart}, {U"входа", kWord},
    {U"входу", kWord}, {U"vhoda", kWord}, {U"vkhod", kWordStart},
    {U"verifikasi", kWord}, {U"pengesahan", kWord}, {U"doğrulama", kWordStart},
    {U"onay", kWordStart}, {U"giriş", kWordStart},
    {U"xác minh", kWord}, {U"xác thực", kWord}, {U"xác nhận", kWord}, {U"xac minh", kWord},
    {U"xac thuc", kWord}, {U"xac nhan", kWord}, {U"vahvist", kWordStart},
    {U"kirjautu", kWordStart}, {U"επαλήθευσ", kWordStart}, {U"επιβεβαίωσ", kWordStart},
    {U"overen", kWordStart}, {U"potvrden", kWordStart}, {U"potvrzen", kWordStart},
    {U"prihlásen", kWordStart}, {U"потвърж", kWordStart}, {U"вход", kWord},
    {U"verifikac", kWordStart}, {U"верификац", kWordStart}, {U"potvrd", kWordStart},
    {U"потврд", kWordStart}, {U"bekreft", kWordStart}, {U"bekræft", kWordStart},
    {U"bekräfta", kWordStart}, {U"verifis", kWordStart}, {U"verifier", kWordStart},
    {U"thibitish", kWordStart}, {U"kuthibitish", kWordStart}, {U"tabbatar", kWordStart},
    {U"ìjẹ́rìísí", kWord}, {U"ijerisi", kWord}, {U"ማረጋገጫ", kAnywhere},
    {U"ellenőr", kWordStart}, {U"megerősít", kWordStart}, {U"bejelentkez", kWordStart},
    {U"ვერიფიკაცი", kWordStart}, {U"დადასტურ", kWordStart},
    // Chinese 验证/驗證, 登录/登入, Japanese 認証, Korean 인증/확인, Thai ยืนยัน.
    {U"验证", kAnywhere}, {U"驗證", kAnywhere}, {U"登录", kAnywhere}, {U"登錄", kAnywhere},
    {U"登入", kAnywhere}, {U"認証", kAnywhere}, {U"인증", kAnywhere}, {U"ยืนยัน", kAnywhere},
    // Arabic التحقق, تأكيد, Persian تایید, Hebrew אימות, Hindi सत्यापन, Bengali যাচাই.
    {U"التحقق", kAnywhere}, {U"تأكيد", kAnywhere}, {U"تایید", kAnywhere},
    {U"تأیید", kAnywhere}, {U"אימות", kAnywhere}, {U"सत्यापन", kAnywhere},
    {U"যাচাই", kAnywhere}, {U"ভেরিফিকেশন", kAnywhere}, {U"تصدیق", kAnywhere},
};

// Words that set a message apart as being about a code entered wrongly, locked, changed, expired,
// replaced by a newer one, or offered by a shop. Many are stems with kWordStart so that one row
// covers gender and case endings: "неверн" covers "неверный" and "неверно", "bloquead" covers
// "bloqueado" and "bloqueada". Most Hebrew rows are kWordEnd, as in the code words, because
// prefixed letters join the front of the word. "incorrect" is listed both as kWord and as
// kWordStart; the second also reaches "incorrecta" and "incorrectly", which have their own kWord
// rows as well.
constexpr Term kNegations[] = {
    // A password, PIN or code entered wrongly.
    {U"incorrect", kWord}, {U"incorrectly", kWord}, {U"wrong", kWord}, {U"wrongly", kWord},
    {U"invalid", kWord}, {U"falsch", kWordStart}, {U"fehlerhaft", kWordStart},
    {U"incorrecta", kWord}, {U"incorrecto", kWord}, {U"errónea", kWord}, {U"erróneo", kWord},
    {U"incorreta", kWord}, {U"incorreto", kWord}, {U"errada", kWord}, {U"errado", kWord},
    {U"errata", kWord}, {U"errato", kWord}, {U"erroné", kWordStart}, {U"onjuist", kWord},
    {U"verkeerd", kWordStart}, {U"nieprawidłow", kWordStart}, {U"błędn", kWordStart},
    {U"неверн", kWordStart}, {U"невірн", kWordStart}, {U"hatalı", kWord}, {U"yanlış", kWord},
    {U"λάθος", kWord}, {U"väärä", kWordStart}, {U"salah", kWord}, {U"chybn", kWordStart},
    {U"错误", kAnywhere}, {U"錯誤", kAnywhere}, {U"输错", kAnywhere}, {U"輸錯", kAnywhere},
    {U"오류", kAnywhere}, {U"틀렸", kAnywhere}, {U"間違", kAnywhere}, {U"誤り", kAnywhere},
    {U"خاطئ", kAnywhere}, {U"שגוי", kAnywhere}, {U"نادرست", kAnywhere},
    {U"ผิด", kAnywhere}, {U"गलत", kAnywhere},
    {U"failed", kWord}, {U"unsuccessful", kWord}, {U"equivocad", kWordStart},
    {U"fallid", kWordStart}, {U"incorrect", kWordStart}, {U"incorect", kWordStart}, {U"sbagliat", kWordStart},
    {U"неправильн", kWordStart}, {U"väärin", kWord}, {U"virheellin", kWordStart},
    {U"fel", kWord}, {U"felaktig", kWordStart}, {U"feil", kWord}, {U"forkert", kWord},
    {U"nesprávn", kWordStart}, {U"hibás", kWordStart}, {U"helytelen", kWordStart},
    {U"greșit", kWord}, {U"gresit", kWord}, {U"грешн", kWordStart}, {U"pogrešn", kWordStart},
    {U"погрешн", kWordStart}, {U"neispravn", kWordStart}, {U"λανθασμέν", kWordStart},
    {U"εσφαλμέν", kWordStart}, {U"არასწორ", kWordStart}, {U"sai", kWord},
    {U"không đúng", kWord}, {U"khong dung", kWord}, {U"không chính xác", kWord},
    {U"khong chinh xac", kWord}, {U"tidak sesuai", kWord}, {U"ไม่ถูกต้อง", kAnywhere},
    {U"غير صحيح", kAnywhere}, {U"اشتباه", kAnywhere}, {U"שגויה", kWordEnd},
    {U"不正确", kAnywhere}, {U"不正確", kAnywhere}, {U"일치하지", kAnywhere},
    {U"si sahihi", kWord}, {U"ba daidai ba", kWord}, {U"neteising", kWordStart},
    {U"klaiding", kWordStart}, {U"nepareiz", kWordStart}, {U"valesti", kWord},
    {U"vale parool", kWord}, {U"vale kood", kWord}, {U"gabim", kWordStart}, {U"səhv", kWord},
    {U"սխալ", kWordStart}, {U"қате", kWord}, {U"xato", kWord}, {U"ভুল", kAnywhere},
    {U"غلط", kAnywhere}, {U"తప్పు", kAnywhere}, {U"தவறான", kAnywhere}, {U"ખોટ", kAnywhere},
    {U"ਗਲਤ", kAnywhere}, {U"ತಪ್ಪು", kAnywhere}, {U"തെറ്റായ", kAnywhere},
    {U"የተሳሳተ", kAnywhere}, {U"mali", kWord}, {U"àṣìṣe", kWord}, {U"asise", kWord},
    // A password or PIN locked or blocked after such tries.
    {U"locked", kWord}, {U"blocked", kWord}, {U"suspended", kWord}, {U"gesperrt", kWord},
    {U"bloquead", kWordStart}, {U"bloqué", kWordStart}, {U"bloccat", kWordStart},
    {U"geblokkeerd", kWord}, {U"zablokowan", kWordStart}, {U"заблокирован", kWordStart},
    {U"заблокован", kWordStart}, {U"bloke", kWord}, {U"kilitlendi", kWord},
    {U"diblokir", kWord}, {U"terblokir", kWord}, {U"disekat", kWord}, {U"zablokován", kWordStart},
    {U"zablokovan", kWordStart}, {U"blocat", kWordStart}, {U"блокиран", kWordStart},
    {U"blokiran", kWordStart}, {U"spärrad", kWordStart}, {U"spärrat", kWord},
    {U"sperret", kWord}, {U"spærret", kWord}, {U"låst", kWord}, {U"lukittu", kWordStart},
    {U"zárolva", kWord}, {U"zároltuk", kWord}, {U"κλειδώθηκε", kWord}, {U"bị khóa", kWord}, {U"bị khoá", kWord},
    {U"bi khoa", kWord}, {U"ถูกระงับ", kAnywhere}, {U"ถูกล็อก", kAnywhere},
    {U"قفل", kAnywhere}, {U"محظور", kAnywhere}, {U"مسدود", kAnywhere}, {U"ננעל", kWordEnd},
    {U"נחסם", kWordEnd}, {U"लॉक कर दिया", kAnywhere}, {U"लॉक हो गया", kAnywhere},
    {U"ब्लॉक कर दिया", kAnywhere}, {U"ब्लॉक हो गया", kAnywhere}, {U"ロックしました", kAnywhere},
    {U"ロックされ", kAnywhere},
    {U"잠금되었", kAnywhere}, {U"잠겼", kAnywhere}, {U"已锁定", kAnywhere}, {U"被锁定", kAnywhere},
    {U"已鎖定", kAnywhere}, {U"已冻结", kAnywhere}, {U"已凍結", kAnywhere},
    {U"imefungwa", kWord},
    // A password or PIN that was changed or reset.
    {U"changed", kWord}, {U"has been reset", kWord}, {U"was reset", kWord},
    {U"geändert", kWord}, {U"cambiad", kWordStart}, {U"alterad", kWordStart},
    {U"modifié", kWordStart}, {U"modificat", kWordStart}, {U"gewijzigd", kWord},
    {U"zmienion", kWordStart}, {U"изменен", kWord}, {U"изменён", kWord}, {U"изменено", kWord},
    {U"изменена", kWord},
    {U"змінено", kWord}, {U"değiştirildi", kWord}, {U"diubah", kWord}, {U"ditukar", kWord},
    {U"změněn", kWordStart}, {U"zmenen", kWordStart}, {U"megváltozott", kWord},
    {U"schimbat", kWordStart}, {U"сменен", kWord}, {U"сменена", kWord}, {U"сменено", kWord},
    {U"променен", kWordStart},
    {U"promenjen", kWordStart}, {U"promijenjen", kWordStart}, {U"промењен", kWordStart},
    {U"ändrat", kWord}, {U"endret", kWord}, {U"ændret", kWord}, {U"vaihdettu", kWord},
    {U"άλλαξε", kWord}, {U"đã thay đổi", kWord}, {U"được thay đổi", kWord},
    {U"da thay doi", kWord}, {U"duoc thay doi", kWord}, {U"ถูกเปลี่ยน", kAnywhere},
    {U"تم تغيير", kAnywhere}, {U"تغییر کرد", kAnywhere}, {U"שונתה", kWordEnd},
    {U"बदल दिया", kAnywhere}, {U"変更されました", kAnywhere}, {U"변경되었", kAnywhere},
    {U"已修改", kAnywhere}, {U"已被修改", kAnywhere}, {U"已更改", kAnywhere},
    {U"已被更改", kAnywhere}, {U"limebadilishwa", kWord}, {U"imebadilishwa", kWord},
    {U"ተቀይሯል", kAnywhere},
    // A code that has expired or was used.
    {U"expired", kWord}, {U"abgelaufen", kWord}, {U"caducado", kWord}, {U"expirado", kWord},
    {U"expirou", kWord}, {U"expiré", kWord}, {U"scaduto", kWord}, {U"verlopen", kWord},
    {U"wygasł", kWordStart}, {U"истек", kWord}, {U"истёк", kWord}, {U"устарел", kWord},
    {U"已失效", kAnywhere}, {U"已过期", kAnywhere}, {U"已過期", kAnywhere},
    // A code sent before the one to type.
    {U"previous", kWord}, {U"no longer valid", kWord}, {U"anterior", kWord},
    {U"vorherige", kWordStart}, {U"précédent", kWordStart}, {U"precedente", kWord},
    {U"предыдущ", kWordStart}, {U"önceki", kWord}, {U"السابق", kAnywhere},
    {U"הקודם", kWordEnd}, {U"上一次", kAnywhere}, {U"之前的", kAnywhere},
    {U"上次", kAnywhere}, {U"前回", kAnywhere}, {U"이전", kAnywhere},
    // A shop's offer: the code it names buys something cheaper.
    {U"checkout", kWord}, {U"discount", kWord}, {U"coupon", kWord}, {U"promo", kWord},
    {U"descuento", kWord}, {U"desconto", kWord}, {U"rabatt", kWord}, {U"скидк", kWordStart},
    {U"indirim", kWordStart}, {U"diskon", kWord}, {U"giảm giá", kWord}, {U"优惠", kAnywhere},
    {U"折扣", kAnywhere}, {U"割引", kAnywhere}, {U"할인", kAnywhere},
};

// Short linking verbs across languages, "is", "ist", "lautet", "est", "είναι", "adalah", the kind
// that stands between a code word and its value in "the code is 482913". Several are one or two
// letters ("e", "é", "è", "la", "to", "on"). These are bare string views with no Match mode,
// unlike the terms, so how strictly one must stand alone is left to whoever reads the list.
constexpr std::u32string_view kCopulas[] = {
    U"is", U"es", U"é", U"e", U"ist", U"lautet", U"est", U"è", U"är", U"er", U"jest", U"to",
    U"ni", U"ay", U"adalah", U"ialah", U"la", U"là", U"on", U"je", U"είναι", U"არის",
    U"este", U"olarak", U"је", U"е",
};

// Each of the six also appears in kCopulas. Each is also a common word in some language where it
// links nothing: "to" and "on" in English, "la" as an article, "e" as "and".
constexpr std::u32string_view kWeakCopulas[] = {U"to", U"on", U"la", U"e", U"je", U"er"};

// Words written wholly in capitals: commands such as STOP and HELP, message words such as CODE,
// SMS and MSG, web prefixes such as HTTPS and WWW, Indonesian and Spanish words, and several short
// bank abbreviations. Some are three capital letters, the same shape a code made only of letters
// would have. They are spelled without apostrophes or accents, "DONT" and "CODIGO", as capitalised
// messages often write them.
constexpr std::u32string_view kCapitalisedWords[] = {
    U"STOP", U"HELP", U"INFO", U"BANK", U"CODE", U"TEXT", U"SEND", U"SENT", U"CALL", U"REPLY",
    U"START", U"CANCEL", U"YES", U"NEVER", U"DONT", U"SHARE", U"VALID", U"THANKS", U"PLEASE",
    U"STRONG", U"SMS", U"MSG", U"WITH", U"HTTPS", U"HTTP", U"WWW", U"KODE", U"CODIGO",
    U"JANGAN", U"RAHASIA", U"BRI", U"BCA", U"BNI", U"HSBC", U"DBS", U"OCBC", U"BBVA",
};

// Phrases that hold a code word yet name a code that verifies no one: shop and gift codes, postal
// and area codes, parcel pickup and tracking codes, one-time payments, stock, product and customer
// codes, and card-terminal approvals. Most begin or end with a word from kCodeWords ("promo code",
// "kode pos", "rabattkod"). Several are also rejecting contexts in kBefore, among them "código
// postal", "kode pos", ", pin code" and "- pin", where they carry a Reach as well. A few rows hold
// punctuation, ", pin code", "- pin" and "confirmation #"; the last is kWordStart, unlike the
// English phrases around it.
constexpr Term kDecoys[] = {
    {U"promo code", kWord}, {U"promotion code", kWord}, {U"promotional code", kWord},
    {U"coupon code", kWord}, {U"discount code", kWord}, {U"voucher code", kWord},
    {U"gift code", kWord}, {U"referral code", kWord}, {U"invite code", kWord},
    {U"invitation code", kWord}, {U"zip code", kWord}, {U"postal code", kWord},
    {U"post code", kWord}, {U"area code", kWord}, {U"country code", kWord},
    {U"error code", kWord}, {U"qr code", kWord}, {U"bar code", kWord},
    {U"source code", kWord}, {U"dress code", kWord}, {U"booking code", kWord},
    {U"reference code", kWord}, {U"product code", kWord}, {U"tracking code", kWord},
    {U"código postal", kWord}, {U"código promocional", kWord}, {U"code postal", kWord},
    {U"code promo", kWord}, {U"code de réduction", kWord}, {U"código de descuento", kWord},
    {U"código de desconto", kWord}, {U"codice sconto", kWord}, {U"codice promozionale", kWord},
    {U"kode promo", kWord}, {U"kode voucher", kWord}, {U"kode pos", kWord},
    {U"kod rabatowy", kWord}, {U"kod promocyjny", kWord}, {U"indirim kod", kWordStart},
    // Compounds that end in a keyword but name something else.
    {U"promocode", kWord}, {U"postcode", kWord}, {U"zipcode", kWord}, {U"barcode", kWord},
    {U"gutscheincode", kWord}, {U"rabattcode", kWord}, {U"aktionscode", kWord},
    {U"kortingscode", kWord}, {U"actiecode", kWord}, {U"rabattkod", kWord},
    {U"rabattkode", kWord}, {U"kampanjkod", kWord},
    // Codes that collect a parcel: they verify nothing (取件码 holds no keyword to begin with).
    {U"pickup code", kWord}, {U"pick-up code", kWord}, {U"collection code", kWord},
    {U"locker code", kWord}, {U"abholcode", kWord}, {U"code de retrait", kWord},
    {U"código de retirada", kWord}, {U"código de recogida", kWord},
    {U"код получения", kWord}, {U"код для получения", kWord}, {U"код выдачи", kWord},
    {U"kod polucheniya", kWord}, {U"kod poluchenia", kWord}, {U"kod vydachi", kWord},
    {U"kod dlya polucheniya", kWord},
    // A payment or a booking that happens once, and what confirms an order.
    {U"one-time payment", kWord}, {U"one time payment", kWord},
    {U"one-time purchase", kWord}, {U"one-time charge", kWord}, {U"one-time fee", kWord},
    {U"confirmation number", kWord}, {U"confirmation no", kWord},
    {U"confirmation #", kWordStart}, {U"order confirmation", kWord},
    {U"QRコード", kAnywhere}, {U"クーポンコード", kAnywhere}, {U"招待コード", kAnywhere},
    {U"紹介コード", kAnywhere}, {U"プロモーションコード", kAnywhere},
    // What a shop's purchase or redemption code keeps: an order, not a reader.
    {U"purchase code", kWord}, {U"redemption code", kWord}, {U"redeem code", kWord},
    {U"voucher", kWord}, {U"código de compra", kWord}, {U"código de canje", kWord},
    {U"código de cupón", kWord}, {U"code d'achat", kWord}, {U"code achat", kWord},
    {U"kaufcode", kWord}, {U"codice d'acquisto", kWord}, {U"codice acquisto", kWord},
    {U"aankoopcode", kWord}, {U"kod zakupu", kWord}, {U"satın alma kodu", kWord},
    {U"kupon kodu", kWord}, {U"код покупки", kWord}, {U"промокод", kWordStart},
    {U"cupom", kWord}, {U"shortcode", kWord}, {U"short code", kWord}, {U"qrcode", kWord},
    {U"codice fiscale", kWord}, {U"código de barras", kWord}, {U"chave pix", kWord},
    {U"优惠代码", kAnywhere}, {U"邀请代码", kAnywhere}, {U"推荐代码", kAnywhere},
    {U"兑换代码", kAnywhere}, {U"源代码", kAnywhere}, {U"代码库", kAnywhere},
    {U"رمز بريدي", kAnywhere}, {U"الرمز البريدي", kAnywhere}, {U"کد پستی", kAnywhere},
    {U"쿠폰", kAnywhere}, {U"qr코드", kAnywhere}, {U"qr 코드", kAnywhere},
    {U"바코드", kAnywhere}, {U"레코드", kAnywhere}, {U"추천코드", kAnywhere},
    {U"추천 코드", kAnywhere}, {U"초대코드", kAnywhere}, {U"초대 코드", kAnywhere},
    {U"할인코드", kAnywhere}, {U"할인 코드", kAnywhere}, {U"프로모션 코드", kAnywhere},
    {U"프로모션코드", kAnywhere},
    // Codes that name a thing, a place or a person rather than a moment: a stock, a product, a
    // customer, a postal area, a booking, a queue ticket.
    {U"股票代码", kAnywhere}, {U"证券代码", kAnywhere}, {U"基金代码", kAnywhere},
    {U"商品代码", kAnywhere}, {U"产品代码", kAnywhere}, {U"股票代碼", kAnywhere},
    {U"コードレス", kAnywhere}, {U"商品コード", kAnywhere}, {U"JANコード", kAnywhere},
    {U"qr-code", kWord}, {U"customer code", kWord}, {U"code client", kWord},
    {U"codice cliente", kWord}, {U"código de cliente", kWord}, {U"kundencode", kWord},
    {U"posta kodu", kWord}, {U"müşteri kodu", kWord}, {U"kod pocztowy", kWord},
    {U"kode booking", kWord}, {U"senha de atendimento", kWord}, {U"clave de elector", kWord},
    {U"mã đơn hàng", kWord}, {U"ma don hang", kWord}, {U"رمز المنتج", kAnywhere},
    {U"पिन कोड", kAnywhere}, {U"ταχυδρομικός κώδικας", kWord}, {U"cod poștal", kWord},
    {U"cod postal", kWord}, {U"รหัสไปรษณีย์", kAnywhere}, {U", pin code", kAnywhere},
    {U"- pin code", kWord}, {U"- pin", kWord},
    // A tracking code follows a parcel; it verifies no one.
    {U"codice di tracciamento", kWord}, {U"código de rastreio", kWord},
    {U"código de rastreamento", kWord}, {U"código de seguimiento", kWord},
    {U"code de suivi", kWord}, {U"sendungsverfolgung", kWord}, {U"trackingcode", kWord},
    // What a card terminal writes on an approved payment.
    {U"auth code", kWord}, {U"approval code", kWord}, {U"код авторизации", kWord},
    {U"код авторизації", kWord},
};

// Text found before a number that marks it as something other than a code. kAdjacent rows are
// signs and short tokens written right against a number ("¥", "+", "第", "eur"), kClause rows are
// nouns whose number may come later in the same clause ("账号", "order", "balance"), and kPhone rows
// come before a phone number ("call", "热线", "sent to"). Some text is listed twice, "rs", "ordine",
// "pedido", "commande" and "bestellnummer", once in an earlier group and once in a later one;
// "pen" as kClause and "PEN" as kAdjacent are separate rows.
constexpr Context kBefore[] = {
    // Currency signs: an amount.
    {{U"¥", kAnywhere}, kAdjacent}, {{U"￥", kAnywhere}, kAdjacent},
    {{U"$", kAnywhere}, kAdjacent}, {{U"€", kAnywhere}, kAdjacent},
    {{U"£", kAnywhere}, kAdjacent}, {{U"￡", kAnywhere}, kAdjacent},
    {{U"₩", kAnywhere}, kAdjacent}, {{U"₹", kAnywhere}, kAdjacent},
    {{U"₽", kAnywhere}, kAdjacent}, {{U"rs.", kWord}, kAdjacent}, {{U"rs", kWord}, kAdjacent},
    {{U"₺", kAnywhere}, kAdjacent}, {{U"₫", kAnywhere}, kAdjacent},
    {{U"₱", kAnywhere}, kAdjacent}, {{U"฿", kAnywhere}, kAdjacent},
    {{U"r$", kWord}, kAdjacent}, {{U"rp", kWord}, kAdjacent}, {{U"rp.", kWord}, kAdjacent},
    // A masked card or account number, a country code, an ordinal.
    {{U"*", kAnywhere}, kAdjacent}, {{U"…", kAnywhere}, kAdjacent},
    {{U"...", kAnywhere}, kAdjacent}, {{U"+", kAnywhere}, kAdjacent},
    {{U"第", kAnywhere}, kAdjacent}, {{U"no.", kWord}, kAdjacent},
    // Amounts and money; a currency's code only right before its amount ("EUR 85,00"), since
    // after one ("85,00 EUR: 830194") it may stand before the code.
    {{U"rmb", kWord}, kAdjacent}, {{U"cny", kWord}, kAdjacent}, {{U"usd", kWord}, kAdjacent},
    {{U"hkd", kWord}, kAdjacent}, {{U"eur", kWord}, kAdjacent}, {{U"GBP", kExactWord}, kAdjacent},
    {{U"JPY", kExactWord}, kAdjacent}, {{U"inr", kWord}, kAdjacent}, {{U"vnd", kWord}, kAdjacent},
    {{U"IDR", kExactWord}, kAdjacent}, {{U"tl", kWord}, kAdjacent}, {{U"人民币", kAnywhere}, kClause},
    {{U"金额", kAnywhere}, kClause}, {{U"余额", kAnywhere}, kClause},
    {{U"消费", kAnywhere}, kClause}, {{U"支出", kAnywhere}, kClause},
    {{U"收入", kAnywhere}, kClause}, {{U"存入", kAnywhere}, kClause},
    {{U"转入", kAnywhere}, kClause}, {{U"转出", kAnywhere}, kClause},
    {{U"转账", kAnywhere}, kClause}, {{U"扣款", kAnywhere}, kClause},
    {{U"付款", kAnywhere}, kClause}, {{U"支付", kAnywhere}, kClause},
    {{U"充值", kAnywhere}, kClause}, {{U"到账", kAnywhere}, kClause},
    {{U"额度", kAnywhere}, kClause}, {{U"价格", kAnywhere}, kClause},
    {{U"积分", kAnywhere}, kClause}, {{U"金額", kAnywhere}, kClause},
    {{U"balance", kWord}, kClause}, {{U"amount", kWord}, kClause},
    {{U"payment", kWord}, kClause}, {{U"paid", kWord}, kClause},
    {{U"charged", kWord}, kClause}, {{U"spent", kWord}, kClause},
    {{U"total", kWord}, kClause}, {{U"price", kWord}, kClause},
    {{U"saldo", kWord}, kClause}, {{U"сумма", kWord}, kClause},
    // Card and account tails.
    {{U"尾号", kAnywhere}, kClause}, {{U"末四位", kAnywhere}, kClause},
    {{U"末4位", kAnywhere}, kClause}, {{U"后四位", kAnywhere}, kClause},
    {{U"后4位", kAnywhere}, kClause}, {{U"卡号", kAnywhere}, kClause},
    {{U"账号", kAnywhere}, kClause}, {{U"账户", kAnywhere}, kClause},
    {{U"帐号", kAnywhere}, kClause}, {{U"帐户", kAnywhere}, kClause},
    {{U"card", kWord}, kClause}, {{U"ending", kWord}, kClause},
    {{U"account", kWord}, kClause}, {{U"acct", kWord}, kClause},
    {{U"acct.", kWord}, kClause}, {{U"a/c", kWord}, kClause},
    // Orders, parcels, bookings and other reference numbers.
    {{U"订单", kAnywhere}, kClause}, {{U"单号", kAnywhere}, kClause},
    {{U"运单", kAnywhere}, kClause}, {{U"快递", kAnywhere}, kClause},
    {{U"包裹", kAnywhere}, kClause}, {{U"编号", kAnywhere}, kClause},
    {{U"工单", kAnywhere}, kClause}, {{U"航班", kAnywhere}, kClause},
    {{U"车次", kAnywhere}, kClause}, {{U"取件码", kAnywhere}, kClause},
    {{U"order", kWord}, kClause}, {{U"tracking", kWord}, kClause},
    {{U"shipment", kWord}, kClause}, {{U"parcel", kWord}, kClause},
    {{U"package", kWord}, kClause}, {{U"booking", kWord}, kClause},
    {{U"reservation", kWord}, kClause}, {{U"ref", kWord}, kClause},
    {{U"ref.", kWord}, kClause}, {{U"reference", kWord}, kClause},
    {{U"invoice", kWord}, kClause}, {{U"ticket", kWord}, kClause},
    {{U"flight", kWord}, kClause}, {{U"id", kWord}, kClause},
    {{U"case", kWord}, kClause}, {{U"receipt", kWord}, kClause},
    {{U"request", kWord}, kClause}, {{U"application", kWord}, kClause},
    {{U"prescription", kWord}, kClause}, {{U"policy", kWord}, kClause},
    {{U"member", kWord}, kClause}, {{U"membership", kWord}, kClause},
    {{U"会员", kAnywhere}, kClause}, {{U"工号", kAnywhere}, kClause},
    // Places: rooms, gates, seats, stores.
    {{U"room", kWord}, kClause}, {{U"suite", kWord}, kClause}, {{U"apt", kWord}, kClause},
    {{U"gate", kWord}, kClause}, {{U"seat", kWord}, kClause}, {{U"store", kWord}, kClause},
    {{U"unit", kWord}, kClause}, {{U"salle", kWord}, kClause}, {{U"sala", kWord}, kClause},
    {{U"raum", kWord}, kClause}, {{U"кабинет", kWord}, kClause},
    {{U"sucursal", kWord}, kClause}, {{U"unidade", kWord}, kClause},
    // Phone numbers.
    {{U"电话", kAnywhere}, kPhone}, {{U"致电", kAnywhere}, kPhone},
    {{U"拨打", kAnywhere}, kPhone}, {{U"热线", kAnywhere}, kPhone},
    {{U"客服", kAnywhere}, kPhone}, {{U"回复", kAnywhere}, kPhone},
    {{U"call", kWord}, kPhone}, {{U"calls", kWord}, kPhone},
    {{U"contact", kWord}, kPhone}, {{U"helpline", kWord}, kPhone},
    {{U"tel", kWord}, kPhone}, {{U"tel.", kWord}, kPhone},
    {{U"phone", kWord}, kPhone}, {{U"hotline", kWord}, kPhone},
    {{U"dial", kWord}, kPhone}, {{U"reply", kWord}, kPhone},
    {{U"text", kWord}, kPhone}, {{U"sms", kWord}, kPhone},
    // A masked card number: "5123 45XX XXXX 6789".
    {{U"xxxx", kWordEnd}, kAdjacent},
    // More currencies, by sign and by name.
    {{U"₦", kAnywhere}, kAdjacent}, {{U"₪", kAnywhere}, kAdjacent},
    {{U"₴", kAnywhere}, kAdjacent}, {{U"₾", kAnywhere}, kAdjacent},
    {{U"৳", kAnywhere}, kAdjacent}, {{U"₸", kAnywhere}, kAdjacent},
    {{U"nt$", kWord}, kAdjacent}, {{U"s$", kWord}, kAdjacent}, {{U"a$", kWord}, kAdjacent},
    {{U"c$", kWord}, kAdjacent}, {{U"hk$", kWord}, kAdjacent}, {{U"us$", kWord}, kAdjacent},
    {{U"rm", kWord}, kAdjacent}, {{U"rs", kWord}, kAdjacent}, {{U"kr", kWord}, kAdjacent},
    {{U"TWD", kExactWord}, kAdjacent}, {{U"NTD", kExactWord}, kAdjacent}, {{U"KRW", kExactWord}, kAdjacent},
    {{U"THB", kExactWord}, kAdjacent}, {{U"PHP", kExactWord}, kAdjacent}, {{U"MYR", kExactWord}, kAdjacent},
    {{U"SGD", kExactWord}, kAdjacent}, {{U"AUD", kExactWord}, kAdjacent}, {{U"CAD", kExactWord}, kAdjacent},
    {{U"CHF", kExactWord}, kAdjacent}, {{U"SEK", kExactWord}, kAdjacent}, {{U"NOK", kExactWord}, kAdjacent},
    {{U"DKK", kExactWord}, kAdjacent}, {{U"PLN", kExactWord}, kAdjacent}, {{U"CZK", kExactWord}, kAdjacent},
    {{U"HUF", kExactWord}, kAdjacent}, {{U"RUB", kExactWord}, kAdjacent}, {{U"UAH", kExactWord}, kAdjacent},
    {{U"TRY", kExactWord}, kAdjacent},
    {{U"BRL", kExactWord}, kAdjacent}, {{U"MXN", kExactWord}, kAdjacent}, {{U"COP", kExactWord}, kAdjacent},
    {{U"ARS", kExactWord}, kAdjacent}, {{U"CLP", kExactWord}, kAdjacent}, {{U"pen", kExactWord}, kClause},
    {{U"PEN", kExactWord}, kAdjacent}, {{U"AED", kExactWord}, kAdjacent}, {{U"SAR", kExactWord}, kAdjacent},
    {{U"EGP", kExactWord}, kAdjacent}, {{U"QAR", kExactWord}, kAdjacent}, {{U"KWD", kExactWord}, kAdjacent},
    {{U"ILS", kExactWord}, kAdjacent}, {{U"NIS", kExactWord}, kAdjacent}, {{U"IRR", kExactWord}, kAdjacent},
    {{U"GEL", kExactWord}, kAdjacent}, {{U"NGN", kExactWord}, kAdjacent}, {{U"KES", kExactWord}, kAdjacent},
    {{U"KSH", kExactWord}, kAdjacent}, {{U"ZAR", kExactWord}, kAdjacent}, {{U"PKR", kExactWord}, kAdjacent},
    {{U"BDT", kExactWord}, kAdjacent}, {{U"ريال", kAnywhere}, kClause},
    {{U"ریال", kAnywhere}, kClause}, {{U"تومان", kAnywhere}, kClause},
    {{U"درهم", kAnywhere}, kClause}, {{U"جنيه", kAnywhere}, kClause},
    // Amounts in other languages.
    {{U"importe", kWord}, kClause}, {{U"monto", kWord}, kClause}, {{U"valor", kWord}, kClause},
    {{U"betrag", kWord}, kClause}, {{U"montant", kWord}, kClause},
    {{U"importo", kWord}, kClause}, {{U"bedrag", kWord}, kClause}, {{U"kwota", kWord}, kClause},
    {{U"kwotę", kWord}, kClause}, {{U"сумм", kWordStart}, kClause},
    {{U"tutar", kWordStart}, kClause}, {{U"مبلغ", kAnywhere}, kClause},
    {{U"금액", kAnywhere}, kClause}, {{U"จำนวนเงิน", kAnywhere}, kClause},
    {{U"jumlah", kWord}, kClause}, {{U"số tiền", kWord}, kClause},
    {{U"so tien", kWord}, kClause}, {{U"ποσό", kWord}, kClause}, {{U"თანხა", kWord}, kClause},
    {{U"סכום", kWordEnd}, kClause}, {{U"राशि", kAnywhere}, kClause},
    {{U"částka", kWord}, kClause}, {{U"összeg", kWord}, kClause},
    {{U"summa", kWord}, kClause}, {{U"beløp", kWord}, kClause}, {{U"belopp", kWord}, kClause},
    {{U"баланс", kWord}, kClause}, {{U"доступно", kWord}, kClause},
    {{U"sd", kWord}, kClause}, {{U"bal", kWord}, kClause},
    // Cards and accounts in other languages.
    {{U"cartão", kWord}, kClause}, {{U"cartao", kWord}, kClause},
    {{U"tarjeta", kWord}, kClause}, {{U"karte", kWord}, kClause}, {{U"carte", kWord}, kClause},
    {{U"carta", kWord}, kClause}, {{U"kaart", kWord}, kClause}, {{U"karta", kWord}, kClause},
    {{U"kartą", kWord}, kClause}, {{U"карт", kWordStart}, kClause},
    {{U"kart", kWordStart}, kClause}, {{U"بطاق", kAnywhere}, kClause},
    {{U"כרטיס", kWordEnd}, kClause}, {{U"カード", kAnywhere}, kClause},
    {{U"카드", kAnywhere}, kClause}, {{U"บัตร", kAnywhere}, kClause},
    {{U"thẻ", kWord}, kClause}, {{U"κάρτ", kWordStart}, kClause},
    {{U"ბარათ", kWordStart}, kClause}, {{U"کارت", kAnywhere}, kClause},
    {{U"कार्ड", kAnywhere}, kClause}, {{U"final", kWord}, kClause},
    {{U"terminada", kWord}, kClause}, {{U"terminado", kWord}, kClause},
    {{U"المنتهية", kAnywhere}, kClause}, {{U"末四碼", kAnywhere}, kClause},
    {{U"末4碼", kAnywhere}, kClause}, {{U"尾數", kAnywhere}, kClause},
    {{U"cuenta", kWord}, kClause}, {{U"conta", kWord}, kClause},
    {{U"konto", kWordStart}, kClause}, {{U"compte", kWord}, kClause},
    {{U"conto", kWord}, kClause}, {{U"rekening", kWord}, kClause},
    {{U"rachunek", kWordStart}, kClause}, {{U"счет", kWordStart}, kClause},
    {{U"счёт", kWordStart}, kClause}, {{U"рахун", kWordStart}, kClause},
    {{U"hesap", kWordStart}, kClause}, {{U"حساب", kAnywhere}, kClause},
    {{U"계좌", kAnywhere}, kClause}, {{U"口座", kAnywhere}, kClause},
    {{U"บัญชี", kAnywhere}, kClause}, {{U"tài khoản", kWord}, kClause},
    {{U"tai khoan", kWord}, kClause}, {{U"tk", kWord}, kClause},
    {{U"λογαριασμ", kWordStart}, kClause}, {{U"ანგარიშ", kWordStart}, kClause},
    {{U"חשבון", kWordEnd}, kClause}, {{U"खात", kAnywhere}, kClause},
    {{U"iban", kWord}, kClause},
    // Orders, purchases, transactions and references in other languages.
    {{U"purchase", kWord}, kClause}, {{U"transaction", kWord}, kClause},
    {{U"txn", kWord}, kClause}, {{U"trx", kWord}, kClause}, {{U"rrn", kWord}, kClause},
    {{U"utr", kWord}, kClause}, {{U"pedido", kWord}, kClause}, {{U"encomenda", kWord}, kClause},
    {{U"bestellung", kWord}, kClause}, {{U"bestellnummer", kWord}, kClause},
    {{U"commande", kWord}, kClause}, {{U"ordine", kWord}, kClause},
    {{U"bestelling", kWord}, kClause}, {{U"zamówieni", kWordStart}, kClause},
    {{U"заказ", kWordStart}, kClause}, {{U"sipariş", kWordStart}, kClause},
    {{U"طلب", kWord}, kClause}, {{U"طلبك", kWord}, kClause}, {{U"הזמנה", kWordEnd}, kClause},
    {{U"注文", kAnywhere}, kClause}, {{U"주문", kAnywhere}, kClause},
    {{U"pesanan", kWord}, kClause}, {{U"đơn hàng", kWord}, kClause},
    {{U"don hang", kWord}, kClause}, {{U"παραγγελ", kWordStart}, kClause},
    {{U"سفارش", kAnywhere}, kClause}, {{U"referencia", kWord}, kClause},
    {{U"referência", kWord}, kClause}, {{U"référence", kWord}, kClause},
    {{U"riferimento", kWord}, kClause}, {{U"kundennummer", kWord}, kClause},
    {{U"nr", kWord}, kClause}, {{U"nr.", kWord}, kClause}, {{U"nº", kWord}, kClause},
    {{U"n°", kWord}, kClause}, {{U"№", kAnywhere}, kClause}, {{U"номер", kWord}, kClause},
    {{U"resi", kWord}, kClause}, {{U"交易号", kAnywhere}, kClause},
    {{U"流水号", kAnywhere}, kClause}, {{U"승인", kAnywhere}, kClause},
    {{U"rakam", kWord}, kClause}, {{U"رقم", kAnywhere}, kClause},
    // Phone numbers in other languages.
    {{U"llame", kWord}, kPhone}, {{U"ligue", kWord}, kPhone}, {{U"appelez", kWord}, kPhone},
    {{U"chiama", kWord}, kPhone}, {{U"anrufen", kWord}, kPhone},
    {{U"zadzwoń", kWord}, kPhone}, {{U"звоните", kWordEnd}, kPhone},
    {{U"arayın", kWord}, kPhone}, {{U"اتصل", kAnywhere}, kPhone},
    {{U"電話", kAnywhere}, kPhone}, {{U"전화", kAnywhere}, kPhone},
    {{U"โทร", kAnywhere}, kPhone}, {{U"hubungi", kWord}, kPhone},
    {{U"gọi", kWord}, kPhone}, {{U"καλέστε", kWord}, kPhone},
    {{U"تماس", kAnywhere}, kPhone}, {{U"고객센터", kAnywhere}, kPhone},
    {{U"문의", kAnywhere}, kPhone}, {{U"号", kAnywhere}, kAdjacent},
    {{U"support", kWord}, kPhone}, {{U"customer service", kWord}, kPhone},
    {{U"customer care", kWord}, kPhone}, {{U"call center", kWord}, kPhone},
    {{U"call centre", kWord}, kPhone}, {{U"helpdesk", kWord}, kPhone},
    {{U"liên hệ", kWord}, kPhone}, {{U"lien he", kWord}, kPhone}, {{U"goi", kWord}, kPhone},
    {{U"tổng đài", kWord}, kPhone}, {{U"tong dai", kWord}, kPhone},
    {{U"cskh", kWord}, kPhone}, {{U"ติดต่อ", kAnywhere}, kPhone},
    {{U"致電", kAnywhere}, kPhone}, {{U"熱線", kAnywhere}, kPhone},
    {{U"联系", kAnywhere}, kPhone},
    {{U"聯絡", kAnywhere}, kPhone}, {{U"聯繫", kAnywhere}, kPhone},
    {{U"bel", kWord}, kPhone}, {{U"ring", kWord}, kPhone}, {{U"kundtjänst", kWord}, kPhone},
    {{U"kundeservice", kWord}, kPhone}, {{U"kundenservice", kWord}, kPhone},
    {{U"kontakt", kWordStart}, kPhone}, {{U"rufen", kWord}, kPhone},
    {{U"klantenservice", kWord}, kPhone}, {{U"volejte", kWord}, kPhone},
    {{U"volajte", kWord}, kPhone}, {{U"linku", kWord}, kPhone},
    {{U"infolini", kWordStart}, kPhone}, {{U"sunați", kWord}, kPhone},
    {{U"sunati", kWord}, kPhone}, {{U"soita", kWord}, kPhone},
    {{U"asiakaspalvelu", kWordStart}, kPhone}, {{U"обадете", kWord}, kPhone},
    {{U"pozovite", kWord}, kPhone}, {{U"позовите", kWord}, kPhone},
    {{U"nazovite", kWord}, kPhone}, {{U"зателефонуйте", kWord}, kPhone},
    {{U"поддержк", kWordStart}, kPhone}, {{U"підтримк", kWordStart}, kPhone},
    {{U"линия", kWord}, kPhone}, {{U"лінію", kWord}, kPhone}, {{U"лінія", kWord}, kPhone},
    {{U"müşteri hizmetleri", kWord}, kPhone}, {{U"çağrı merkezi", kWord}, kPhone},
    {{U"layanan pelanggan", kWord}, kPhone}, {{U"pusat khidmat", kWord}, kPhone},
    {{U"talian", kWord}, kPhone}, {{U"llámanos", kWord}, kPhone}, {{U"llama", kWord}, kPhone},
    {{U"atención al cliente", kWord}, kPhone}, {{U"central de atendimento", kWord}, kPhone},
    {{U"linha de apoio", kWord}, kPhone}, {{U"contacte", kWord}, kPhone},
    {{U"contacta", kWord}, kPhone}, {{U"contactez", kWord}, kPhone},
    {{U"service client", kWord}, kPhone}, {{U"servizio clienti", kWord}, kPhone},
    {{U"numero verde", kWord}, kPhone}, {{U"piga", kWord}, kPhone}, {{U"kira", kWord}, kPhone},
    {{U"الاتصال", kAnywhere}, kPhone}, {{U"خدمة العملاء", kAnywhere}, kPhone},
    {{U"پشتیبانی", kAnywhere}, kPhone}, {{U"שירות לקוחות", kWordEnd}, kPhone},
    {{U"מוקד", kWordEnd}, kPhone}, {{U"संपर्क", kAnywhere}, kPhone},
    {{U"हेल्पलाइन", kAnywhere}, kPhone}, {{U"হেল্পলাইন", kAnywhere}, kPhone},
    {{U"কল সেন্টার", kAnywhere}, kPhone}, {{U"サポートセンター", kAnywhere}, kPhone},
    {{U"カスタマーセンター", kAnywhere}, kPhone}, {{U"コールセンター", kAnywhere}, kPhone},
    {{U"お問い合わせ", kAnywhere}, kPhone}, {{U"상담", kAnywhere}, kPhone},
    // Where a code was sent: "sent to 9123 4567", "enviado para o número 9123 4567".
    {{U"sent to", kWord}, kPhone}, {{U"enviado para", kWord}, kPhone},
    {{U"enviada para", kWord}, kPhone}, {{U"enviado a", kWord}, kPhone},
    {{U"enviado al", kWord}, kPhone}, {{U"envoyé au", kWord}, kPhone},
    {{U"envoyé à", kWord}, kPhone}, {{U"gesendet an", kWord}, kPhone},
    {{U"wysłany na", kWord}, kPhone}, {{U"wysłano na", kWord}, kPhone},
    {{U"отправлен на", kWord}, kPhone}, {{U"отправлено на", kWord}, kPhone},
    {{U"发送至", kAnywhere}, kPhone}, {{U"发送到", kAnywhere}, kPhone},
    // Terminals and folios.
    {{U"atm", kWord}, kClause}, {{U"terminal", kWord}, kClause}, {{U"folio", kWord}, kClause},
    // Times: "klo 14.32", "saat 14:32", "às 14h".
    {{U"klo", kWord}, kAdjacent}, {{U"saat", kWord}, kAdjacent}, {{U"às", kWord}, kAdjacent},
    // Postal codes: an address is never what a code word or a verb in the message is for.
    // India's "PIN code" is its postal code; after a comma or a dash it ends an address.
    {{U"postal code", kWord}, kClause}, {{U"post code", kWord}, kClause},
    {{U"postcode", kWord}, kClause}, {{U"zip", kWord}, kClause}, {{U"zip code", kWord}, kClause},
    {{U"zipcode", kWord}, kClause}, {{U"PLZ", kExactWord}, kClause},
    {{U"CEP", kExactWord}, kClause}, {{U"CAP", kExactWord}, kClause},
    {{U"código postal", kWord}, kClause}, {{U"code postal", kWord}, kClause},
    {{U"cod poștal", kWord}, kClause}, {{U"cod postal", kWord}, kClause},
    {{U"kod pocztowy", kWord}, kClause}, {{U"posta kodu", kWord}, kClause},
    {{U"kode pos", kWord}, kClause}, {{U"postleitzahl", kWord}, kClause},
    {{U"почтовый индекс", kWord}, kClause}, {{U"индекс", kWord}, kClause},
    {{U"поштовий індекс", kWord}, kClause}, {{U"邮编", kAnywhere}, kClause},
    {{U"邮政编码", kAnywhere}, kClause}, {{U"郵便番号", kAnywhere}, kClause},
    {{U"〒", kAnywhere}, kClause}, {{U"우편번호", kAnywhere}, kClause},
    {{U"رمز بريدي", kAnywhere}, kClause}, {{U"الرمز البريدي", kAnywhere}, kClause},
    {{U"รหัสไปรษณีย์", kAnywhere}, kClause}, {{U"पिन कोड", kAnywhere}, kClause},
    {{U", pin code", kAnywhere}, kClause}, {{U"- pin code", kWord}, kClause},
    {{U"- pin", kWord}, kClause},
    // The order number of a shipping message: beside a tracking code it is no code either.
    {{U"ordine n.", kWord}, kClause}, {{U"order no.", kWord}, kClause},
    {{U"bestellnr.", kWord}, kClause}, {{U"bestellnummer", kWord}, kClause},
    {{U"pedido nº", kWord}, kClause}, {{U"pedido n.º", kWord}, kClause},
    {{U"ordine", kWord}, kClause}, {{U"pedido", kWord}, kClause}, {{U"commande", kWord}, kClause},
    {{U"订单号", kAnywhere}, kClause}, {{U"注文番号", kAnywhere}, kClause},
};

// The same kind of list for text that follows a number: currency signs and names, counters,
// large-number words, dates, times and durations, street types, and verbs of calling for languages
// that put the verb after the number. It repeats kBefore for symbols that can stand on either
// side, such as "€", "$" and "*". The mask is kWordStart here for "4821 XXXX" and kWordEnd in
// kBefore, where its example ends in "XXXX 6789". "expired" and "已失效" are also negations, with a
// Match mode of their own there.
constexpr Context kAfter[] = {
    // Money.
    {{U"元", kAnywhere}, kAdjacent}, {{U"块", kAnywhere}, kAdjacent},
    {{U"圆", kAnywhere}, kAdjacent}, {{U"円", kAnywhere}, kAdjacent},
    {{U"美元", kAnywhere}, kAdjacent}, {{U"港币", kAnywhere}, kAdjacent},
    {{U"欧元", kAnywhere}, kAdjacent}, {{U"€", kAnywhere}, kAdjacent},
    {{U"₽", kAnywhere}, kAdjacent}, {{U"yuan", kWord}, kAdjacent},
    {{U"rmb", kWord}, kAdjacent}, {{U"cny", kWord}, kAdjacent},
    {{U"usd", kWord}, kAdjacent}, {{U"eur", kWord}, kAdjacent},
    {{U"hkd", kWord}, kAdjacent}, {{U"inr", kWord}, kAdjacent},
    {{U"tl", kWord}, kAdjacent}, {{U"₺", kAnywhere}, kAdjacent},
    {{U"vnd", kWord}, kAdjacent}, {{U"₫", kAnywhere}, kAdjacent},
    {{U"원", kAnywhere}, kAdjacent}, {{U"บาท", kAnywhere}, kAdjacent},
    {{U"dollar", kWordStart}, kAdjacent},
    {{U"euro", kWordStart}, kAdjacent}, {{U"rupee", kWordStart}, kAdjacent},
    {{U"руб", kWordStart}, kAdjacent},
    // Large numbers and shares.
    {{U"万", kAnywhere}, kAdjacent}, {{U"亿", kAnywhere}, kAdjacent},
    {{U"千", kAnywhere}, kAdjacent}, {{U"%", kAnywhere}, kAdjacent},
    {{U"‰", kAnywhere}, kAdjacent}, {{U"折", kAnywhere}, kAdjacent},
    // Dates and durations.
    {{U"年", kAnywhere}, kAdjacent}, {{U"月", kAnywhere}, kAdjacent},
    {{U"日", kAnywhere}, kAdjacent}, {{U"号", kAnywhere}, kAdjacent},
    {{U"周", kAnywhere}, kAdjacent}, {{U"天", kAnywhere}, kAdjacent},
    {{U"小时", kAnywhere}, kAdjacent}, {{U"分", kAnywhere}, kAdjacent},
    {{U"秒", kAnywhere}, kAdjacent}, {{U"min", kWord}, kAdjacent},
    {{U"mins", kWord}, kAdjacent}, {{U"minut", kWordStart}, kAdjacent},
    {{U"sec", kWord}, kAdjacent}, {{U"secs", kWord}, kAdjacent},
    {{U"second", kWordStart}, kAdjacent}, {{U"segundo", kWordStart}, kAdjacent},
    {{U"hr", kWord}, kAdjacent}, {{U"hrs", kWord}, kAdjacent},
    {{U"hour", kWordStart}, kAdjacent}, {{U"hora", kWordStart}, kAdjacent},
    {{U"day", kWordStart}, kAdjacent}, {{U"week", kWordStart}, kAdjacent},
    {{U"month", kWordStart}, kAdjacent}, {{U"year", kWordStart}, kAdjacent},
    {{U"мин", kWordStart}, kAdjacent}, {{U"сек", kWordStart}, kAdjacent},
    {{U"час", kWordStart}, kAdjacent},
    // A street address: "2500 Main St".
    {{U"st", kWord}, kClause}, {{U"st.", kWord}, kClause}, {{U"street", kWord}, kClause},
    {{U"ave", kWord}, kClause}, {{U"avenue", kWord}, kClause}, {{U"rd", kWord}, kClause},
    {{U"road", kWord}, kClause}, {{U"blvd", kWord}, kClause},
    // A code the message itself calls used up.
    {{U"已失效", kAnywhere}, kAdjacent}, {{U"已过期", kAnywhere}, kAdjacent},
    {{U"已作废", kAnywhere}, kAdjacent}, {{U"expired", kWord}, kAdjacent},
    {{U"has expired", kWord}, kAdjacent},
    // Counts and measures.
    {{U"次", kAnywhere}, kAdjacent}, {{U"条", kAnywhere}, kAdjacent},
    {{U"个", kAnywhere}, kAdjacent}, {{U"件", kAnywhere}, kAdjacent},
    {{U"位", kAnywhere}, kAdjacent}, {{U"人", kAnywhere}, kAdjacent},
    {{U"名", kAnywhere}, kAdjacent}, {{U"笔", kAnywhere}, kAdjacent},
    {{U"张", kAnywhere}, kAdjacent}, {{U"步", kAnywhere}, kAdjacent},
    {{U"米", kAnywhere}, kAdjacent}, {{U"公里", kAnywhere}, kAdjacent},
    {{U"克", kAnywhere}, kAdjacent}, {{U"斤", kAnywhere}, kAdjacent},
    {{U"楼", kAnywhere}, kAdjacent}, {{U"室", kAnywhere}, kAdjacent},
    {{U"期", kAnywhere}, kAdjacent}, {{U"积分", kAnywhere}, kAdjacent},
    {{U"times", kWord}, kAdjacent}, {{U"items", kWord}, kAdjacent},
    {{U"pcs", kWord}, kAdjacent}, {{U"points", kWord}, kAdjacent},
    {{U"pts", kWord}, kAdjacent}, {{U"steps", kWord}, kAdjacent},
    {{U"miles", kWord}, kAdjacent}, {{U"km", kWord}, kAdjacent},
    {{U"kg", kWord}, kAdjacent}, {{U"kb", kWord}, kAdjacent},
    {{U"mb", kWord}, kAdjacent}, {{U"gb", kWord}, kAdjacent},
    {{U"tb", kWord}, kAdjacent},
    // A masked card number: "5412 **** **** 4821", "4821 XXXX".
    {{U"*", kAnywhere}, kAdjacent}, {{U"xxxx", kWordStart}, kAdjacent},
    // More currencies after the amount.
    {{U"₪", kAnywhere}, kAdjacent}, {{U"₴", kAnywhere}, kAdjacent},
    {{U"₾", kAnywhere}, kAdjacent}, {{U"৳", kAnywhere}, kAdjacent},
    {{U"₦", kAnywhere}, kAdjacent}, {{U"₹", kAnywhere}, kAdjacent},
    {{U"$", kAnywhere}, kAdjacent}, {{U"zł", kWord}, kAdjacent}, {{U"kr", kWord}, kAdjacent},
    {{U"kč", kWord}, kAdjacent}, {{U"ft", kWord}, kAdjacent}, {{U"лв", kWord}, kAdjacent},
    {{U"грн", kWord}, kAdjacent}, {{U"р", kWord}, kAdjacent}, {{U"р.", kWord}, kAdjacent},
    {{U"GBP", kExactWord}, kAdjacent}, {{U"JPY", kExactWord}, kAdjacent}, {{U"TWD", kExactWord}, kAdjacent},
    {{U"KRW", kExactWord}, kAdjacent}, {{U"IDR", kExactWord}, kAdjacent}, {{U"THB", kExactWord}, kAdjacent},
    {{U"PHP", kExactWord}, kAdjacent}, {{U"MYR", kExactWord}, kAdjacent}, {{U"SGD", kExactWord}, kAdjacent},
    {{U"AUD", kExactWord}, kAdjacent}, {{U"CAD", kExactWord}, kAdjacent}, {{U"CHF", kExactWord}, kAdjacent},
    {{U"SEK", kExactWord}, kAdjacent}, {{U"NOK", kExactWord}, kAdjacent}, {{U"DKK", kExactWord}, kAdjacent},
    {{U"PLN", kExactWord}, kAdjacent}, {{U"CZK", kExactWord}, kAdjacent}, {{U"HUF", kExactWord}, kAdjacent},
    {{U"RUB", kExactWord}, kAdjacent}, {{U"UAH", kExactWord}, kAdjacent}, {{U"TRY", kExactWord}, kAdjacent},
    {{U"BRL", kExactWord}, kAdjacent}, {{U"MXN", kExactWord}, kAdjacent}, {{U"COP", kExactWord}, kAdjacent},
    {{U"ARS", kExactWord}, kAdjacent}, {{U"CLP", kExactWord}, kAdjacent}, {{U"PEN", kExactWord}, kAdjacent},
    {{U"AED", kExactWord}, kAdjacent}, {{U"SAR", kExactWord}, kAdjacent}, {{U"EGP", kExactWord}, kAdjacent},
    {{U"QAR", kExactWord}, kAdjacent}, {{U"KWD", kExactWord}, kAdjacent}, {{U"ILS", kExactWord}, kAdjacent},
    {{U"NIS", kExactWord}, kAdjacent}, {{U"IRR", kExactWord}, kAdjacent}, {{U"GEL", kExactWord}, kAdjacent},
    {{U"NGN", kExactWord}, kAdjacent}, {{U"KES", kExactWord}, kAdjacent}, {{U"ZAR", kExactWord}, kAdjacent},
    {{U"PKR", kExactWord}, kAdjacent}, {{U"BDT", kExactWord}, kAdjacent}, {{U"rm", kWord}, kAdjacent},
    {{U"ريال", kAnywhere}, kAdjacent}, {{U"ریال", kAnywhere}, kAdjacent},
    {{U"تومان", kAnywhere}, kAdjacent}, {{U"درهم", kAnywhere}, kAdjacent},
    {{U"جنيه", kAnywhere}, kAdjacent}, {{U"ر.س", kAnywhere}, kAdjacent},
    {{U"ش\"ח", kAnywhere}, kAdjacent}, {{U"ლარი", kAnywhere}, kAdjacent},
    {{U"টাকা", kAnywhere}, kAdjacent}, {{U"रुपये", kAnywhere}, kAdjacent},
    {{U"lira", kWordStart}, kAdjacent}, {{U"peso", kWordStart}, kAdjacent},
    {{U"reais", kWord}, kAdjacent},
    {{U"rupia", kWordStart}, kAdjacent}, {{U"ringgit", kWord}, kAdjacent},
    {{U"baht", kWord}, kAdjacent}, {{U"yen", kWord}, kAdjacent},
    {{U"złot", kWordStart}, kAdjacent}, {{U"гривн", kWordStart}, kAdjacent},
    {{U"dirham", kWordStart}, kAdjacent}, {{U"riyal", kWordStart}, kAdjacent},
    {{U"shekel", kWordStart}, kAdjacent}, {{U"naira", kWord}, kAdjacent},
    {{U"dinar", kWordStart}, kAdjacent}, {{U"forint", kWord}, kAdjacent},
    {{U"koruna", kWordStart}, kAdjacent}, {{U"korun", kWord}, kAdjacent},
    // Times and durations in other languages: "14.32 Uhr", "14h", "5 分钟".
    {{U"uhr", kWord}, kAdjacent}, {{U"h", kWord}, kAdjacent}, {{U"ч", kWord}, kAdjacent},
    {{U"dakika", kWordStart}, kAdjacent}, {{U"menit", kWord}, kAdjacent},
    {{U"phút", kWord}, kAdjacent}, {{U"phut", kWord}, kAdjacent}, {{U"分钟", kAnywhere}, kAdjacent},
    {{U"分鐘", kAnywhere}, kAdjacent}, {{U"분", kAnywhere}, kAdjacent},
    {{U"นาที", kAnywhere}, kAdjacent}, {{U"دقيقة", kAnywhere}, kAdjacent},
    {{U"دقائق", kAnywhere}, kAdjacent}, {{U"دقیقه", kAnywhere}, kAdjacent},
    {{U"דקות", kAnywhere}, kAdjacent}, {{U"मिनट", kAnywhere}, kAdjacent},
    {{U"minuti", kWordStart}, kAdjacent}, {{U"λεπτ", kWordStart}, kAdjacent},
    {{U"წუთ", kWordStart}, kAdjacent}, {{U"時", kAnywhere}, kAdjacent},
    {{U"시", kAnywhere}, kAdjacent}, {{U"회", kAnywhere}, kAdjacent},
    {{U"건", kAnywhere}, kAdjacent}, {{U"개", kAnywhere}, kAdjacent},
    {{U"回", kAnywhere}, kAdjacent}, {{U"件", kAnywhere}, kAdjacent},
    // A number to call, where the verb follows it: "16247 নম্বরে কল করুন", "1800123456 पर कॉल
    // करें", "0120-123-456までお電話ください", "1588-1234로 전화".
    {{U"কল করুন", kAnywhere}, kPhone}, {{U"কল দিন", kAnywhere}, kPhone},
    {{U"যোগাযোগ করুন", kAnywhere}, kPhone}, {{U"कॉल करें", kAnywhere}, kPhone},
    {{U"कॉल करे", kAnywhere}, kPhone}, {{U"संपर्क करें", kAnywhere}, kPhone},
    {{U"電話", kAnywhere}, kPhone}, {{U"전화", kAnywhere}, kPhone},
};

// Words that ask the reader to type something: "enter", "use", 输入, "введите", "masukkan", twelve
// rows in all. All are kWord except the two Chinese ones, which are kAnywhere like the other
// Chinese rows in this file.
constexpr Term kCodeIntroducers[] = {
    {U"enter", kWord}, {U"use", kWord}, {U"type", kWord}, {U"input", kWord},
    {U"输入", kAnywhere}, {U"填写", kAnywhere}, {U"ingresa", kWord}, {U"introduce", kWord},
    {U"digite", kWord}, {U"insira", kWord}, {U"введите", kWord}, {U"masukkan", kWord},
};

// English, Spanish, Portuguese, French and German.
constexpr Term kMonthNames[] = {
    {U"january", kWord}, {U"february", kWord}, {U"march", kWord}, {U"april", kWord},
    {U"may", kWord}, {U"june", kWord}, {U"july", kWord}, {U"august", kWord},
    {U"september", kWord}, {U"october", kWord}, {U"november", kWord}, {U"december", kWord},
    {U"jan", kWord}, {U"feb", kWord}, {U"mar", kWord}, {U"apr", kWord}, {U"jun", kWord},
    {U"jul", kWord}, {U"aug", kWord}, {U"sep", kWord}, {U"sept", kWord}, {U"oct", kWord},
    {U"nov", kWord}, {U"dec", kWord},
    {U"enero", kWord}, {U"febrero", kWord}, {U"marzo", kWord}, {U"abril", kWord},
    {U"mayo", kWord}, {U"junio", kWord}, {U"julio", kWord}, {U"agosto", kWord},
    {U"septiembre", kWord}, {U"octubre", kWord}, {U"noviembre", kWord}, {U"diciembre", kWord},
    {U"janeiro", kWord}, {U"fevereiro", kWord}, {U"março", kWord}, {U"maio", kWord},
    {U"junho", kWord}, {U"julho", kWord}, {U"setembro", kWord}, {U"outubro", kWord},
    {U"novembro", kWord}, {U"dezembro", kWord},
    {U"janvier", kWord}, {U"février", kWord}, {U"mars", kWord}, {U"avril", kWord},
    {U"mai", kWord}, {U"juin", kWord}, {U"juillet", kWord}, {U"août", kWord},
    {U"septembre", kWord}, {U"octobre", kWord}, {U"novembre", kWord}, {U"décembre", kWord},
    {U"januar", kWord}, {U"februar", kWord}, {U"märz", kWord}, {U"juni", kWord},
    {U"juli", kWord}, {U"oktober", kWord}, {U"dezember", kWord},
    {U"gennaio", kWord}, {U"febbraio", kWord}, {U"aprile", kWord}, {U"maggio", kWord},
    {U"giugno", kWord}, {U"luglio", kWord}, {U"settembre", kWord}, {U"ottobre", kWord},
    {U"dicembre", kWord}, {U"januari", kWord}, {U"februari", kWord}, {U"maart", kWord},
    {U"mei", kWord}, {U"augustus", kWord}, {U"maret", kWord}, {U"agustus", kWord},
    {U"desember", kWord},
    {U"января", kWord}, {U"февраля", kWord}, {U"марта", kWord}, {U"апреля", kWord},
    {U"мая", kWord}, {U"июня", kWord}, {U"июля", kWord}, {U"августа", kWord},
    {U"сентября", kWord}, {U"октября", kWord}, {U"ноября", kWord}, {U"декабря", kWord},
    {U"січня", kWord}, {U"лютого", kWord}, {U"березня", kWord}, {U"квітня", kWord},
    {U"травня", kWord}, {U"червня", kWord}, {U"липня", kWord}, {U"серпня", kWord},
    {U"вересня", kWord}, {U"жовтня", kWord}, {U"листопада", kWord}, {U"грудня", kWord},
    {U"stycznia", kWord}, {U"lutego", kWord}, {U"marca", kWord}, {U"kwietnia", kWord},
    {U"maja", kWord}, {U"czerwca", kWord}, {U"lipca", kWord}, {U"sierpnia", kWord},
    {U"września", kWord}, {U"października", kWord}, {U"listopada", kWord},
    {U"grudnia", kWord}, {U"ocak", kWord}, {U"şubat", kWord}, {U"mart", kWord},
    {U"nisan", kWord}, {U"mayıs", kWord}, {U"haziran", kWord}, {U"temmuz", kWord},
    {U"ağustos", kWord}, {U"eylül", kWord}, {U"ekim", kWord}, {U"kasım", kWord},
    {U"aralık", kWord},
    {U"يناير", kWord}, {U"فبراير", kWord}, {U"مارس", kWord}, {U"أبريل", kWord},
    {U"مايو", kWord}, {U"يونيو", kWord}, {U"يوليو", kWord}, {U"أغسطس", kWord},
    {U"سبتمبر", kWord}, {U"أكتوبر", kWord}, {U"نوفمبر", kWord}, {U"ديسمبر", kWord},
    {U"ינואר", kWordEnd}, {U"פברואר", kWordEnd}, {U"מרץ", kWordEnd}, {U"אפריל", kWordEnd},
    {U"מאי", kWordEnd}, {U"יוני", kWordEnd}, {U"יולי", kWordEnd}, {U"אוגוסט", kWordEnd},
    {U"ספטמבר", kWordEnd}, {U"אוקטובר", kWordEnd}, {U"נובמבר", kWordEnd},
    {U"דצמבר", kWordEnd}, {U"ιανουαρ", kWordStart}, {U"φεβρουαρ", kWordStart},
    {U"μαρτ", kWordStart}, {U"απριλ", kWordStart}, {U"μαΐου", kWord}, {U"ιουν", kWordStart},
    {U"ιουλ", kWordStart}, {U"αυγο", kWordStart}, {U"σεπτ", kWordStart},
    {U"οκτω", kWordStart}, {U"νοε", kWordStart}, {U"δεκε", kWordStart},
};

// Marks a pickup word that also has a meaning outside parcels; rows that leave the field out take
// the PickupWord default, which is not set in this file. Only the true value is named here, unlike
// the two named values for the reference table's legacy flag.
constexpr bool kWithParcel = true;

// Words for collecting a parcel from a locker or a shop: "paczkomat", "abhol", "取件", "ロッカー". Words
// that also mean taking or receiving something else carry kWithParcel, such as "collect",
// "retirar", "ritiro" and "получения", while words that only ever name a parcel point, such as
// "packstation" or "快递柜", do not. Each row is a term in braces with the flag as an optional second
// field.
constexpr PickupWord kPickupWords[] = {
    // English; Polish, Finnish, Swedish, Hungarian; German, Dutch, Danish, Norwegian.
    {{U"pickup", kWord}}, {{U"pick-up", kWord}}, {{U"pick up", kWord}}, {{U"locker", kWordStart}},
    {{U"parcel shop", kWord}}, {{U"collect", kWord}, kWithParcel},
    {{U"collection", kWord}, kWithParcel}, {{U"odbioru", kWord}}, {{U"odbiór", kWord}},
    {{U"odbiorze", kWord}}, {{U"odbierz", kWord}}, {{U"odebrania", kWord}},
    {{U"paczkomat", kWordStart}}, {{U"nout", kWordStart}}, {{U"noud", kWordStart}},
    {{U"pakettiautomaat", kWordStart}}, {{U"uthämtning", kWordStart}},
    {{U"upphämtning", kWordStart}}, {{U"utlämning", kWordStart}}, {{U"hämtas", kWord}},
    {{U"hämta ut", kWord}}, {{U"paketbox", kWordStart}}, {{U"paketskåp", kWordStart}},
    {{U"skåpet", kWord}}, {{U"átvé", kWordStart}}, {{U"csomagautomat", kWordStart}},
    {{U"abhol", kWordStart}}, {{U"packstation", kWordStart}}, {{U"paketshop", kWordStart}},
    {{U"paketkasten", kWordStart}}, {{U"ophaal", kWordStart}}, {{U"afhaal", kWordStart}},
    {{U"af te halen", kWord}}, {{U"op te halen", kWord}}, {{U"pakketautomaat", kWordStart}},
    {{U"pakjesautomaat", kWordStart}}, {{U"pakketkluis", kWordStart}}, {{U"afhent", kWordStart}},
    {{U"hentekode", kWordStart}}, {{U"henting", kWord}}, {{U"hentes", kWord}},
    {{U"hentested", kWordStart}}, {{U"pakkeboks", kWordStart}}, {{U"pakkeautomat", kWordStart}},
    {{U"pakkeshop", kWordStart}},
    // Czech, Slovak, Romanian, Turkish, the Baltic languages, Bulgarian, Serbian, Croatian.
    {{U"vyzvedn", kWordStart}}, {{U"vyzdvihn", kWordStart}}, {{U"výdej", kWordStart}},
    {{U"balíkobox", kWordStart}}, {{U"alzabox", kWordStart}}, {{U"ridicare", kWord}},
    {{U"ridicarea", kWord}}, {{U"easybox", kWordStart}}, {{U"fanbox", kWordStart}},
    {{U"teslim al", kWordStart}}, {{U"dolap", kWord}}, {{U"dolab", kWordStart}},
    {{U"atsiėmim", kWordStart}}, {{U"paštomat", kWordStart}}, {{U"pakomāt", kWordStart}},
    {{U"saņemšan", kWordStart}, kWithParcel}, {{U"pakiautomaat", kWordStart}},
    {{U"получаване", kWord}, kWithParcel}, {{U"еконтомат", kWordStart}},
    {{U"paketomat", kWordStart}}, {{U"preuzimanj", kWordStart}, kWithParcel},
    // Portuguese, Spanish, Italian, French: the same words withdraw cash.
    {{U"levantamento", kWord}, kWithParcel}, {{U"retirada", kWord}, kWithParcel},
    {{U"retirar", kWord}, kWithParcel}, {{U"cacifo", kWordStart}},
    {{U"recogida", kWord}}, {{U"recoger", kWord}, kWithParcel}, {{U"retiro", kWord}, kWithParcel},
    {{U"citypaq", kWordStart}}, {{U"ritiro", kWord}, kWithParcel},
    {{U"ritirare", kWord}, kWithParcel}, {{U"giacenza", kWord}},
    {{U"retrait", kWord}, kWithParcel}, {{U"retirer", kWord}, kWithParcel},
    {{U"consigne", kWord}, kWithParcel}, {{U"point relais", kWord}}, {{U"relais", kWord}},
    // Russian and Ukrainian: "получения" and "отримання" receive anything, access too.
    {{U"постамат", kWordStart}}, {{U"пункт выдачи", kWord}}, {{U"пункте выдачи", kWord}},
    {{U"выдачи", kWord}}, {{U"ячейк", kWordStart}}, {{U"получения", kWord}, kWithParcel},
    {{U"поштомат", kWordStart}}, {{U"отримання", kWord}, kWithParcel},
    // Greek, Hebrew, Arabic, Persian, Hindi, Bengali.
    {{U"παραλαβ", kWordStart}}, {{U"איסוף", kWordEnd}}, {{U"לוקר", kWordEnd}},
    {{U"الاستلام", kAnywhere}}, {{U"للاستلام", kAnywhere}}, {{U"استلام", kAnywhere}, kWithParcel},
    {{U"الخزانة الذكية", kAnywhere}}, {{U"تحویل", kAnywhere}, kWithParcel},
    {{U"صندوق امانات", kAnywhere}}, {{U"पिकअप", kAnywhere}}, {{U"लॉकर", kAnywhere}},
    {{U"পিকআপ", kAnywhere}}, {{U"লকার", kAnywhere}},
    // Indonesian, Malay, Vietnamese, Thai.
    {{U"pengambilan", kWord}}, {{U"ambil paket", kWord}}, {{U"loker", kWord}},
    {{U"popbox", kWordStart}}, {{U"kutipan", kWord}, kWithParcel}, {{U"nhận hàng", kWord}},
    {{U"lấy hàng", kWord}}, {{U"nhan hang", kWord}}, {{U"lay hang", kWord}},
    {{U"รับสินค้า", kAnywhere}}, {{U"รับพัสดุ", kAnywhere}}, {{U"ล็อกเกอร์", kAnywhere}},
    {{U"เปิดตู้", kAnywhere}}, {{U"mở tủ", kWord}},
    // Chinese, Japanese, Korean.
    {{U"取件", kAnywhere}}, {{U"取货", kAnywhere}}, {{U"提货", kAnywhere}}, {{U"自提", kAnywhere}},
    {{U"快递柜", kAnywhere}}, {{U"智能柜", kAnywhere}}, {{U"柜门", kAnywhere}},
    {{U"开箱", kAnywhere}}, {{U"驿站", kAnywhere}}, {{U"取貨", kAnywhere}},
    {{U"受取", kAnywhere}}, {{U"受け取", kAnywhere}}, {{U"ロッカー", kAnywhere}},
    {{U"宅配ボックス", kAnywhere}}, {{U"pudo", kWord}}, {{U"수령", kAnywhere}},
    {{U"보관함", kAnywhere}}, {{U"택배함", kAnywhere}},
    // Georgian, Armenian, Azerbaijani, Kazakh; Tamil, Telugu, Gujarati, Punjabi, Urdu.
    {{U"ლოკერ", kAnywhere}}, {{U"მიღების", kAnywhere}, kWithParcel},
    {{U"ამანათის მიღ", kAnywhere}}, {{U"փոստամատ", kAnywhere}},
    {{U"ստացման", kAnywhere}, kWithParcel}, {{U"poçtomat", kWordStart}},
    {{U"götürmə", kWordStart}, kWithParcel}, {{U"алу коды", kWord}, kWithParcel},
    {{U"லாக்கர்", kAnywhere}}, {{U"பிக்கப்", kAnywhere}}, {{U"லாக்கரில்", kAnywhere}},
    {{U"లాకర్", kAnywhere}}, {{U"పికప్", kAnywhere}}, {{U"લોકર", kAnywhere}},
    {{U"પિકઅપ", kAnywhere}}, {{U"ਲਾਕਰ", kAnywhere}}, {{U"ਪਿਕਅੱਪ", kAnywhere}},
    {{U"ਪਿਕਅਪ", kAnywhere}}, {{U"لاکر", kAnywhere}}, {{U"پک اپ", kAnywhere}},
};

// Nouns for a parcel or a shipment, most as kWordStart stems that take case endings: "paczk"
// reaches "paczka" and "paczki", "посылк" reaches "посылка" and "посылку". A few short or fixed
// forms are kWord ("objeto", "envío", "collo", "colis"), and Hebrew "חבילה" is kWordEnd. Several
// also sit in kBefore as clause contexts: "parcel", "package", "shipment", 包裹, 快递 and 运单.
constexpr Term kParcelWords[] = {
    {U"parcel", kWordStart}, {U"package", kWordStart}, {U"shipment", kWordStart},
    {U"paczk", kWordStart}, {U"przesyłk", kWordStart}, {U"paketti", kWordStart},
    {U"lähety", kWordStart}, {U"paket", kWordStart}, {U"pakke", kWordStart},
    {U"pakket", kWordStart}, {U"pakje", kWordStart}, {U"sendung", kWordStart},
    {U"sending", kWordStart}, {U"försändelse", kWordStart}, {U"forsendelse", kWordStart},
    {U"zending", kWordStart}, {U"csomag", kWordStart}, {U"küldemény", kWordStart},
    {U"zásilk", kWordStart}, {U"zásielk", kWordStart}, {U"balík", kWordStart},
    {U"colet", kWordStart}, {U"kargo", kWordStart}, {U"gönderi", kWordStart},
    {U"encomenda", kWordStart}, {U"pacote", kWordStart}, {U"objeto", kWord},
    {U"paquete", kWordStart}, {U"envío", kWord}, {U"envio", kWord}, {U"pacco", kWordStart},
    {U"collo", kWord}, {U"spedizione", kWord}, {U"colis", kWord}, {U"посылк", kWordStart},
    {U"отправлени", kWordStart}, {U"посилк", kWordStart}, {U"відправленн", kWordStart},
    {U"пратк", kWordStart}, {U"pošiljk", kWordStart}, {U"siunt", kWordStart},
    {U"sūtījum", kWordStart}, {U"pakk", kWordStart}, {U"δέμα", kWordStart},
    {U"kifurushi", kWord}, {U"荷物", kAnywhere}, {U"伝票番号", kAnywhere}, {U"택배", kAnywhere},
    {U"소포", kAnywhere}, {U"운송장", kAnywhere}, {U"พัสดุ", kAnywhere}, {U"شحن", kAnywhere},
    {U"طرد", kAnywhere}, {U"חבילה", kWordEnd}, {U"पार्सल", kAnywhere},
    {U"पैकेज", kAnywhere}, {U"পার্সেল", kAnywhere}, {U"مرسوله", kAnywhere}, {U"kiện hàng", kWord},
    {U"bưu kiện", kWord}, {U"bungkusan", kWord}, {U"包裹", kAnywhere}, {U"快递", kAnywhere},
    {U"快件", kAnywhere}, {U"运单", kAnywhere}, {U"ამანათ", kAnywhere}, {U"ծանրոց", kAnywhere},
    {U"сәлемдеме", kWordStart}, {U"bağlama", kWordStart}, {U"பார்சல்", kAnywhere},
    {U"పార్శిల్", kAnywhere}, {U"પાર્સલ", kAnywhere}, {U"ਪਾਰਸਲ", kAnywhere},
    {U"پارسل", kAnywhere}, {U"parsela", kWordStart}, {U"pakete", kWord},
};

// Nineteen words for a shop order. Most also appear in kBefore as clause contexts; "beställning",
// "objednávk", "comand" and "замовленн" are only here. "comand" is a kWordStart stem that reaches
// the Romanian inflected forms.
constexpr Term kOrderWords[] = {
    {U"order", kWord}, {U"zamówieni", kWordStart}, {U"beställning", kWordStart},
    {U"objednávk", kWordStart}, {U"comand", kWordStart}, {U"sipariş", kWordStart},
    {U"pedido", kWord}, {U"ordine", kWord}, {U"commande", kWord}, {U"заказ", kWordStart},
    {U"замовленн", kWordStart}, {U"注文", kAnywhere}, {U"주문", kAnywhere},
    {U"طلبك", kAnywhere}, {U"سفارش", kAnywhere}, {U"đơn hàng", kWord}, {U"don hang", kWord},
    {U"pesanan", kWord}, {U"订单", kAnywhere},
};

// Words naming how a code arrives: SMS in Latin and Cyrillic letters, "otp", the 3-D Secure
// spellings with a space, a hyphen or both, "3ds" and "push". "sms" also appears in kBefore as
// kPhone, and "otp" as a kStrong code word.
constexpr Term kChannelWords[] = {
    {U"sms", kWord}, {U"смс", kWord}, {U"otp", kWord}, {U"3d secure", kWord},
    {U"3d-secure", kWord}, {U"3-d secure", kWord}, {U"3ds", kWord}, {U"push", kWord},
};

// Bare lowercase string views written as identifiers, with underscores joining words
// ("verify_code") or nothing between them ("verifycode"), unlike the spaced phrases elsewhere in
// this file. None carries a Match mode.
constexpr std::u32string_view kLinkCodeNames[] = {
    U"code", U"otp", U"token", U"pin", U"kod", U"codigo", U"codice", U"vcode", U"passcode",
    U"verify", U"verification", U"verification_code", U"verify_code", U"verifycode",
    U"auth_code", U"confirm", U"confirmation", U"confirmation_code", U"confirm_code",
    U"activate", U"activation", U"activation_code",
};

// Two prefixes written in capitals, each ending in a hyphen.
constexpr std::u32string_view kServicePrefixes[] = {U"G-", U"FB-"};

// Each row's string lists the separators a shape takes, so U" -" allows a space or a hyphen, as
// the examples "123 456" and "512-884" show. The "8291-4457" row repeats the numbers of the "1234
// 5678" row with only a hyphen and a final true, so the space form and the hyphen form of
// four-digit groups are separate rows. Only the two hyphen-only rows carry that final value.
constexpr GroupShape kGroupShapes[] = {
    {1, 4, 8, U" -"},  // "5 3 9 8 2 1"
    // "48 29 13"; not with "-", which writes dates ("24-05-01"), and not four pairs, which
    // write eight-digit phone numbers ("55 12 33 98").
    {2, 3, 3, U" "},
    {3, 2, 2, U" -"},  // "123 456", "512-884"
    {4, 2, 2, U" "},   // "1234 5678"
    {4, 2, 2, U"-", true},  // "8291-4457"; not two years ("2023-2024")
    {2, 2, 2, U"-", true},  // "48-29"; not a month and a day ("06-18")
};

// Seven characters that may join digits: ".", ":", "/", ",", the apostrophe, and the Arabic
// decimal and thousands separators U+066B and U+066C. The comma has two rows with different second
// values, so a lookup by character that stops at its first match never reaches the second.
constexpr NumberJoiner kNumberJoiners[] = {
    {U'.', 0}, {U':', 0}, {U'/', 0}, {U',', 3}, {U',', 2}, {U'\'', 3}, {U'٫', 0}, {U'٬', 3},
};
// clang-format on

}  // namespace

// Hands out kCodeWords without copying it: the array is a namespace-scope constexpr object with
// static storage, so the span never dangles, and its size is the row count, fixed at compile time.
// Rows come in the order written, grouped by language. A caller wanting every form of a word must
// scan all rows, since "kodu" and "kodi" each occur twice with different modes.
std::span<const CodeWord> CodeWords() {
    return kCodeWords;
}
// Returns kActionKeywords as written. Its element type is a bare Term with no weight, so a row
// says only that an action word is present.
std::span<const Term> ActionKeywords() {
    return kActionKeywords;
}
// Returns kDecoys. Several rows repeat text that RejectingContextsBefore also returns, "code
// postal", "kod pocztowy" and "- pin" among them, but as separate rows with their own mode and no
// Reach, so editing one list leaves the other as it was.
std::span<const Term> Decoys() {
    return kDecoys;
}
// Returns kBefore, the longest table here, with a Reach beside each term. Its rows are not sorted,
// and some text occurs twice with the same mode ("rs"), so a count of rows is not a count of
// distinct words.
std::span<const Context> RejectingContextsBefore() {
    return kBefore;
}
// Returns kAfter. Almost every row is kAdjacent: kClause appears only with the street words, and
// kPhone only with the call verbs and with 電話 and 전화, which are also kPhone rows in kBefore.
std::span<const Context> RejectingContextsAfter() {
    return kAfter;
}
// Returns kNegations in the order of its groups: wrong entries, locks, changes, expiry, earlier
// codes, shop offers. The first group holds "incorrect" twice, once as kWord and once as
// kWordStart.
std::span<const Term> Negations() {
    return kNegations;
}
// Returns kPickupWords. A caller reads each row's flag to tell the kWithParcel words from the
// rest; rows that leave it out hold whatever PickupWord gives by default.
std::span<const PickupWord> PickupWords() {
    return kPickupWords;
}
// Returns kParcelWords as bare Terms with no flag or weight. Some text here also sits in kBefore
// with another mode: "parcel" is kWordStart here and kWord there, while 包裹 is kAnywhere in both.
std::span<const Term> ParcelWords() {
    return kParcelWords;
}
// Returns the nineteen order words as Terms without a Reach; where kBefore holds the same text,
// that copy carries kClause.
std::span<const Term> OrderWords() {
    return kOrderWords;
}
// Returns the eight channel words, all kWord. "smscode" and "sms-code" are not here; they are
// separate kStrong rows of kCodeWords.
std::span<const Term> ChannelWords() {
    return kChannelWords;
}
// Returns kLinkCodeNames as views of string literals, valid for the whole run. No Match mode comes
// with them, so how a name must stand to count is left to the caller.
std::span<const std::u32string_view> LinkCodeNames() {
    return kLinkCodeNames;
}
// Returns the 37 capitalised words. All are uppercase ASCII letters; those with accents or
// apostrophes in their usual spelling appear without them.
std::span<const std::u32string_view> CapitalisedWords() {
    return kCapitalisedWords;
}
// Returns kCopulas, which includes the weak ones. Nothing in a row marks a copula as weak, so a
// caller that treats those apart must also look each up in WeakCopulas.
std::span<const std::u32string_view> Copulas() {
    return kCopulas;
}
// Returns the six weak copulas. Each is also in Copulas, so this list narrows that one and never
// adds to it.
std::span<const std::u32string_view> WeakCopulas() {
    return kWeakCopulas;
}
// Returns kCodeIntroducers. "use" and "type" are among its rows, words that also appear outside
// any request to enter a code.
std::span<const Term> CodeIntroducers() {
    return kCodeIntroducers;
}
// Returns kMonthNames: full names in many languages, and English abbreviations "jan" to "dec" plus
// "sept". Greek rows are kWordStart stems such as "ιανουαρ", which reach more than one case
// ending, and Hebrew rows are kWordEnd. Several names are also everyday words: "may" in English,
// "mar" in Spanish, "mai" and "mei" in other languages.
std::span<const Term> MonthNames() {
    return kMonthNames;
}
// Returns the two service prefixes. The hyphen that ends each is also one of WordJoiners'
// characters.
std::span<const std::u32string_view> ServicePrefixes() {
    return kServicePrefixes;
}
// Returns kGroupShapes in the order written; nothing here ranks one shape above another beyond
// that order.
std::span<const GroupShape> GroupShapes() {
    return kGroupShapes;
}
// Returns the eight joiner rows, the comma twice. Each character is a single char32_t, the Arabic
// separators included.
std::span<const NumberJoiner> NumberJoiners() {
    return kNumberJoiners;
}
// A view of the literal "-_@" with static storage: size() is 3 and the closing null is not part of
// it. "-" is also a separator in kGroupShapes and ends each service prefix, and "_" joins the
// words of kLinkCodeNames.
std::u32string_view WordJoiners() {
    return U"-_@";
}
// Eighteen characters, each escape being one char32_t: period, exclamation and question marks,
// semicolon and comma, plus their ideographic, Arabic, Devanagari, fullwidth and Ethiopic forms.
// Every sentence end except U+FF01 and U+FF1F is also here, so a sentence end found in text is
// almost always a clause end too.
std::u32string_view ClauseEnds() {
    return U".!?;,\u3002\u3001\u060C\u061B\u061F\u06D4\u0964\uFF0C\uFF1B\u1362\u1363\u1364\u1367";
}

// Eleven characters with no comma or semicolon of any script. It holds U+FF01 and U+FF1F, which
// ClauseEnds lacks, so neither list contains the other.
std::u32string_view SentenceEnds() {
    return U".!?\u3002\uFF01\uFF1F\u061F\u06D4\u0964\u1362\u1367";
}

}  // namespace smsdock::code_rules
