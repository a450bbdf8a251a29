#include "codes/code_rules.h"

namespace smsdock::code_rules {
namespace {

constexpr Match kAnywhere = Match::Anywhere;
constexpr Match kWord = Match::Word;
constexpr Match kWordStart = Match::WordStart;
constexpr Match kExactWord = Match::ExactWord;
constexpr Match kWordEnd = Match::WordEnd;
constexpr Reach kAdjacent = Reach::Adjacent;
constexpr Reach kClause = Reach::Clause;

// clang-format off
constexpr Term kKeywords[] = {
    // Chinese, simplified and traditional.
    {U"验证码", kAnywhere}, {U"校验码", kAnywhere}, {U"动态码", kAnywhere},
    {U"确认码", kAnywhere}, {U"激活码", kAnywhere}, {U"认证码", kAnywhere},
    {U"安全码", kAnywhere}, {U"动态密码", kAnywhere}, {U"验证代码", kAnywhere},
    {U"安全代码", kAnywhere}, {U"随机密码", kAnywhere}, {U"随机码", kAnywhere},
    {U"一次性密码", kAnywhere}, {U"动态口令", kAnywhere},
    {U"驗證碼", kAnywhere}, {U"校驗碼", kAnywhere}, {U"動態碼", kAnywhere},
    {U"確認碼", kAnywhere}, {U"激活碼", kAnywhere}, {U"認證碼", kAnywhere},
    {U"安全碼", kAnywhere}, {U"動態密碼", kAnywhere}, {U"安全代碼", kAnywhere},
    {U"隨機密碼", kAnywhere}, {U"動態口令", kAnywhere},
    // English, and the compounds of German, Dutch and the Nordic languages (Anmeldecode,
    // verificatiecode, verifieringskod, engangskode); Indonesian and Malay kode.
    {U"code", kWordEnd}, {U"kode", kWordEnd}, {U"kod", kWordEnd},
    {U"codes", kWord}, {U"passcode", kWord}, {U"otp", kWord}, {U"token", kWord},
    {U"one-time", kWord}, {U"one time", kWord}, {U"PIN", kExactWord},
    // Spanish, Portuguese, Italian.
    {U"código", kWord}, {U"codigo", kWord}, {U"codice", kWord}, {U"clave", kWord},
    // German banks' transaction numbers.
    {U"TAN", kExactWord}, {U"mTAN", kExactWord}, {U"smsTAN", kExactWord},
    // Russian.
    {U"код", kWord}, {U"кода", kWord}, {U"парол", kWordStart},
    // Turkish.
    {U"kodu", kWordStart}, {U"şifre", kWordStart},
    // Vietnamese (mã xác minh, mã OTP), also as typed without accents.
    {U"mã", kWord}, {U"ma xac minh", kWord}, {U"ma xac thuc", kWord}, {U"ma otp", kWord},
    // Japanese.
    {U"認証コード", kAnywhere}, {U"確認コード", kAnywhere}, {U"認証番号", kAnywhere},
    {U"暗証番号", kAnywhere}, {U"コード", kAnywhere}, {U"ワンタイムパスワード", kAnywhere},
    // Korean (인증번호, 인증 코드, 확인 코드).
    {U"인증번호", kAnywhere}, {U"인증 코드", kAnywhere}, {U"인증코드", kAnywhere},
    {U"확인 코드", kAnywhere}, {U"확인코드", kAnywhere},
    // Arabic (رمز, كود).
    {U"رمز", kAnywhere}, {U"كود", kAnywhere},
    // Thai (รหัส, รหัสยืนยัน) and Hindi (कोड, ओटीपी).
    {U"รหัส", kAnywhere}, {U"कोड", kAnywhere}, {U"ओटीपी", kAnywhere},
};

constexpr Term kActionKeywords[] = {
    {U"verification", kWord}, {U"verify", kWord}, {U"confirm", kWord},
    {U"confirmation", kWord}, {U"authentication", kWord}, {U"sign-in", kWord},
    {U"sign in", kWord}, {U"login", kWord}, {U"log-in", kWord}, {U"log in", kWord},
    // verificación, verificação, verifica; vérification.
    {U"verifica", kWordStart}, {U"vérification", kWord},
    // подтвердите, подтверждения.
    {U"подтвер", kWordStart},
    {U"verifikasi", kWord}, {U"pengesahan", kWord}, {U"doğrulama", kWordStart},
    {U"xác minh", kWord}, {U"xác thực", kWord}, {U"xac minh", kWord}, {U"xac thuc", kWord},
    // Arabic التحقق, Hindi सत्यापन.
    {U"التحقق", kAnywhere}, {U"सत्यापन", kAnywhere},
};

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
    // A payment or a booking that happens once, and what confirms an order.
    {U"one-time payment", kWord}, {U"one time payment", kWord},
    {U"one-time purchase", kWord}, {U"one-time charge", kWord}, {U"one-time fee", kWord},
    {U"confirmation number", kWord}, {U"confirmation no", kWord},
    {U"confirmation #", kWordStart}, {U"order confirmation", kWord},
    {U"QRコード", kAnywhere}, {U"クーポンコード", kAnywhere}, {U"招待コード", kAnywhere},
    {U"紹介コード", kAnywhere}, {U"プロモーションコード", kAnywhere},
};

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
    // Amounts and money.
    {{U"rmb", kWord}, kClause}, {{U"cny", kWord}, kClause}, {{U"usd", kWord}, kClause},
    {{U"hkd", kWord}, kClause}, {{U"eur", kWord}, kClause}, {{U"gbp", kWord}, kClause},
    {{U"jpy", kWord}, kClause}, {{U"inr", kWord}, kClause}, {{U"vnd", kWord}, kClause},
    {{U"idr", kWord}, kClause}, {{U"tl", kWord}, kClause}, {{U"人民币", kAnywhere}, kClause},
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
    {{U"电话", kAnywhere}, kClause}, {{U"致电", kAnywhere}, kClause},
    {{U"拨打", kAnywhere}, kClause}, {{U"热线", kAnywhere}, kClause},
    {{U"客服", kAnywhere}, kClause}, {{U"回复", kAnywhere}, kClause},
    {{U"call", kWord}, kClause}, {{U"calls", kWord}, kClause},
    {{U"contact", kWord}, kClause}, {{U"helpline", kWord}, kClause},
    {{U"tel", kWord}, kClause}, {{U"tel.", kWord}, kClause},
    {{U"phone", kWord}, kClause}, {{U"hotline", kWord}, kClause},
    {{U"dial", kWord}, kClause}, {{U"reply", kWord}, kClause},
    {{U"text", kWord}, kClause}, {{U"sms", kWord}, kClause},
};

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
};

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
};

constexpr std::u32string_view kServicePrefixes[] = {U"G-", U"FB-"};

constexpr GroupShape kGroupShapes[] = {
    {1, 4, 8, U" -"},  // "5 3 9 8 2 1"
    // "48 29 13"; not with "-", which writes dates ("24-05-01"), and not four pairs, which
    // write eight-digit phone numbers ("55 12 33 98").
    {2, 3, 3, U" "},
    {3, 2, 2, U" -"},  // "123 456", "512-884"
    {4, 2, 2, U" "},   // "1234 5678"
};

constexpr NumberJoiner kNumberJoiners[] = {
    {U'.', 0}, {U':', 0}, {U'/', 0}, {U',', 3},
};
// clang-format on

}  // namespace

std::span<const Term> Keywords() {
    return kKeywords;
}
std::span<const Term> ActionKeywords() {
    return kActionKeywords;
}
std::span<const Term> Decoys() {
    return kDecoys;
}
std::span<const Context> RejectingContextsBefore() {
    return kBefore;
}
std::span<const Context> RejectingContextsAfter() {
    return kAfter;
}
std::span<const Term> CodeIntroducers() {
    return kCodeIntroducers;
}
std::span<const Term> MonthNames() {
    return kMonthNames;
}
std::span<const std::u32string_view> ServicePrefixes() {
    return kServicePrefixes;
}
std::span<const GroupShape> GroupShapes() {
    return kGroupShapes;
}
std::span<const NumberJoiner> NumberJoiners() {
    return kNumberJoiners;
}
std::u32string_view WordJoiners() {
    return U"-_@";
}
std::u32string_view ClauseEnds() {
    return U".!?;,\u3002\u3001";
}

std::u32string_view SentenceEnds() {
    return U".!?\u3002\uFF01\uFF1F";
}

}  // namespace smsdock::code_rules
