#pragma once

// Finds the verification code in a message, the way a person would: the message has to read as
// a verification message (a keyword such as 验证码, "code", "OTP", código, код, 인증번호), and of
// the numbers in it only one that is not an amount, a time, a date, a phone number, a card or
// account tail, an order or tracking number, a quantity with a unit or part of a link can be the
// code; where several remain, the one nearest a keyword. "G-123456" is a code without keyword.
// When in doubt there is no code: inventing one is worse than missing one.
//
// The rules are tables in code_rules.h.

#include <optional>
#include <string>
#include <string_view>

#include "text/text.h"

namespace smsdock {

// The code in a message cell (GBK, read with ReadMessageUnicode): ASCII digits and letters,
// group separators removed, letters as written. Nothing when the message carries no code.
std::optional<Text> FindVerificationCode(const Text& message);

// The same over a message already read as Unicode.
std::optional<std::string> FindVerificationCodeIn(std::u32string_view reading);

}  // namespace smsdock
