/*
 * Reads the status code from text such as "HTTP/1.1 200 OK". Parse does the work and reports the
 * kind of failure; GetStatusCode turns that into an exception, TryGetStatusCode into an empty
 * optional.
 */
#include "app/HttpHelper.h"

#include "app/QuoteInput.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Tarvex {

namespace {

enum class StatusError { None, NoCode, NotNumber, Overflow };

// Writes code only on success.
StatusError Parse(std::string_view statusText, int& code) {
    const auto first = statusText.find(' ');
    if (first == std::string_view::npos) return StatusError::NoCode;
    std::string_view piece = statusText.substr(first + 1);
    // Without a second space find gives npos and substr keeps the rest, so "HTTP/1.1 200" works
    // too. Two spaces in a row leave an empty piece, which is NotNumber.
    piece = piece.substr(0, piece.find(' '));

    constexpr std::string_view space = "\t\n\v\f\r";
    const auto begin = piece.find_first_not_of(space);
    if (begin == std::string_view::npos) return StatusError::NotNumber;
    piece = piece.substr(begin, piece.find_last_not_of(space) - begin + 1);
    // from_chars rejects a leading plus, so it is dropped here. The minus check stops "+-5" from
    // being read as -5.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') return StatusError::NotNumber;
    }
    if (piece.empty()) return StatusError::NotNumber;

    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec == std::errc::result_out_of_range) return StatusError::Overflow;
    // from_chars stops at the first non-digit, so "200x" is caught only by comparing end.
    if (ec != std::errc() || end != piece.data() + piece.size()) return StatusError::NotNumber;
    code = value;
    return StatusError::None;
}

} // namespace

int HttpHelper::GetStatusCode(std::string_view statusText) {
    int code = 0;
    switch (Parse(statusText, code)) {
    case StatusError::None: return code;
    case StatusError::NoCode:
        throw std::out_of_range("Status line has no code: " + QuoteInput(statusText));
    case StatusError::Overflow:
        throw std::out_of_range("Status code is out of range: " + QuoteInput(statusText));
    case StatusError::NotNumber: break;
    }
    throw std::invalid_argument("Status code is not a number: " + QuoteInput(statusText));
}

std::optional<int> HttpHelper::TryGetStatusCode(std::string_view statusText) {
    int code = 0;
    if (Parse(statusText, code) != StatusError::None) return std::nullopt;
    return code;
}

} // namespace Tarvex
