// A value or the reason there is none: the result of a system call that can
// fail, so that the reason travels up to whoever reports it.
#pragma once

#include <system_error>  // std::error_code, std::errc
#include <utility>       // std::move
#include <variant>       // std::variant

namespace t318::sys {

template <class T>
class ErrorOr {
 public:
  ErrorOr(T value) : content_(std::move(value)) {}
  // A failure: `error` is never empty (an empty one reads as an I/O error,
  // so that no failure ever passes as a value).
  ErrorOr(std::error_code error)
      : content_(error ? error : std::make_error_code(std::errc::io_error)) {}
  ErrorOr(std::errc error) : ErrorOr(std::make_error_code(error)) {}

  explicit operator bool() const { return content_.index() == 0; }
  bool has_value() const { return content_.index() == 0; }

  // The value; only when there is one.
  T& operator*() { return std::get<0>(content_); }
  const T& operator*() const { return std::get<0>(content_); }
  T* operator->() { return &std::get<0>(content_); }
  const T* operator->() const { return &std::get<0>(content_); }

  // The value, or `fallback` when there is none.
  T value_or(T fallback) const {
    return has_value() ? std::get<0>(content_) : std::move(fallback);
  }

  // Why there is no value; empty when there is one.
  std::error_code error() const {
    return content_.index() == 1 ? std::get<1>(content_) : std::error_code{};
  }

  // Holds a value equal to `value`.
  friend bool operator==(const ErrorOr& result, const T& value) {
    return result.has_value() && *result == value;
  }

 private:
  std::variant<T, std::error_code> content_;
};

}  // namespace t318::sys
