// The outcome of a check that may not be computable: its values, or what is missing. A check
// that cannot be computed must never look like a result (a 0, or "not required"), so every chain
// of the kernel answers with this type and the caller has to look.
#pragma once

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

// The message that names what is missing, in the language of the windows.
std::string errorText(const CheckError& error, bool italian);

template <class T>
class Computed {
public:
    Computed(T value) : value_(std::move(value)) {}
    Computed(CheckError error) : error_(std::move(error)) {}

    bool ok() const { return value_.has_value(); }
    // The values of a check that cannot be computed do not exist: asking for them throws.
    const T& value() const { return value_.value(); }
    const T* operator->() const { return &value_.value(); }
    const CheckError& error() const { return error_; }

private:
    std::optional<T> value_;
    CheckError error_;
};

inline CheckError missing(std::string quantity) {
    return {std::move(quantity), CheckError::Kind::Missing};
}
inline CheckError notPositive(std::string quantity) {
    return {std::move(quantity), CheckError::Kind::NotPositive};
}

// A value that must be given and greater than 0 (a characteristic distance, a partial factor).
inline std::optional<CheckError> requirePositive(const std::optional<double>& value, const char* quantity) {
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
