// The outcome of a check that may not be computable: its values, or what is missing. A check
// that cannot be computed must never look like a result (a 0, or "not required"), so every chain
// of the kernel answers with this type and the caller has to look.
#pragma once

#include "common/result.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace tenacor::designer::verification {

// Why a check cannot be computed: the quantity (its code symbol, as the detail windows show it)
// and what is wrong with it.
struct CheckError {
    enum class Kind {
        Missing,     // no value: an empty certification box, an unread factor, no concrete state
        NotPositive, // a divisor or a resistance that is 0 or negative
    };
    std::string quantity;
    Kind kind = Kind::Missing;
};

// A check that cannot be computed: what is wrong as its kind, and the message that names it in
// both languages of the windows.
using CheckFailure = common::Reason<CheckError>;

// The values of a check, or why it cannot be computed; the values of a failed check do not exist.
template <class T>
using Computed = common::Result<T, CheckError>;

CheckFailure checkFailure(CheckError error);

inline CheckFailure missing(std::string quantity) {
    return checkFailure({std::move(quantity), CheckError::Kind::Missing});
}
inline CheckFailure notPositive(std::string quantity) {
    return checkFailure({std::move(quantity), CheckError::Kind::NotPositive});
}

// A value that must be given and greater than 0 (a characteristic distance, a partial factor).
inline std::optional<CheckFailure> requirePositive(const std::optional<double>& value, const char* quantity) {
    if (!value) return missing(quantity);
    if (!(*value > 0)) return notPositive(quantity);
    return std::nullopt;
}

// A characteristic distance of the certification (s_cr, c_cr): a sign in its box does not change
// a distance, so every chain takes it by its size; it must be given and not 0.
inline Computed<double> characteristicDistance(const std::optional<double>& value, const char* quantity) {
    if (!value) return missing(quantity);
    const double size = std::abs(*value);
    if (!(size > 0)) return notPositive(quantity);
    return size;
}

} // namespace tenacor::designer::verification
