// Stops the build when a data file of res/ that is compiled in is
// malformed. Use: static_assert(DataFileIsValid<ErrorType, check.error,
// check.line>()); the compiler then names the error (whose type names the
// file's format) and the file's line in this template's instantiation.
#pragma once

template <typename Error, Error error, int line>
constexpr bool DataFileIsValid() {
  static_assert(error == Error::kNone,
                "a data file of res/ is malformed: see 'error' and 'line' in the instantiation above");
  return true;
}
