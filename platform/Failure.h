#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>

namespace voskel {

// The run-time error numbers the program uses, after the classic ones.
enum class FailureNumber : std::int16_t {
  InvalidProcedureCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  Internal = 51,
  BadFileName = 52,
  DeviceIo = 57,
  DiskFull = 61,
  PermissionDenied = 70,
  PathFileAccess = 75,
  PathNotFound = 76,
  InvalidPropertyValue = 380,
};

// A failure carries a number and a description, like every run-time error
// of the platform. Handlers that do not catch one pass it to the
// uncaught-error handling.
class Failure : public std::exception {
 public:
  Failure(std::int16_t number, std::string description)
      : number_(number), description_(std::move(description)) {}
  Failure(FailureNumber number, std::string description)
      : Failure(static_cast<std::int16_t>(number), std::move(description)) {}

  std::int16_t Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }
  bool Is(FailureNumber n) const noexcept { return number_ == static_cast<std::int16_t>(n); }

  // "7:description", the form in which the program reports a failure.
  std::string Message() const { return std::to_string(number_) + ":" + description_; }

  const char* what() const noexcept override { return description_.c_str(); }

 private:
  std::int16_t number_;
  std::string description_;
};

// The rejection of a list position outside 0 to the count (number 5).
inline Failure InvalidPosition() {
  return Failure(FailureNumber::InvalidProcedureCall, "プロシージャの呼び出し、または引数が不正です。");
}

// Running out of memory (number 7).
inline Failure OutOfMemory() { return Failure(FailureNumber::OutOfMemory, "メモリが不足しています。"); }

// A property set to a value it cannot take, such as a selection past the
// end of a list (number 380).
inline Failure InvalidPropertyValue() {
  return Failure(FailureNumber::InvalidPropertyValue, "プロパティの値が不正です。");
}

// The exception being handled, as a failure: a Failure as it is, running
// out of memory as number 7, anything else as an internal error with its
// own description. Call only inside a catch block.
inline Failure CurrentFailure() {
  try {
    throw;
  } catch (const Failure& f) {
    return f;
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  } catch (const std::exception& e) {
    return Failure(FailureNumber::Internal, e.what());
  } catch (...) {
    return Failure(FailureNumber::Internal, "予期しないエラーが発生しました。");
  }
}

}  // namespace voskel
