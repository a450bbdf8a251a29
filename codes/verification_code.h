#pragma once

// Finds the verification code in a message, the way a person would: the message has to read as
// a verification message (a code word such as 验证码, "code", "OTP", "password", código, код,
// 인증번호, κωδικός, or a verb such as "verify"), and of the numbers in it only one that is not an
// amount, a time, a date, a phone number, a card or account tail, an order, a transaction or
// tracking number, a quantity with a unit or part of a link can be the code; where several
// remain, the one best vouched for: right beside a code word or on the line under it, then the
// nearest to one. Codes of letters alone, of three digits or of nine or ten digits must stand
// right beside their code word. "G-123456" is a code without a code word. When in doubt there is
// no code, and two codes vouched for equally are a doubt: inventing one is worse than missing one.
//
// The rules are tables in code_rules.h.

#include <optional>
#include <string>
#include <string_view>

#include "text/text.h"

namespace smsdock {

// The code in a message cell (GBK, read with ReadMessageUnicode): three to ten ASCII digits and
// letters, group separators removed, letters as written. Nothing when the message carries no
// code.
std::optional<Text> FindVerificationCode(const Text& message);

// The same over a message already read as Unicode.
std::optional<std::string> FindVerificationCodeIn(std::u32string_view reading);

}  // namespace smsdock
