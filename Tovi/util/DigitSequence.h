#pragma once
// The decimal digits of a number's whole part, most significant first: 205 gives 2, 0, 5 and 0
// gives a single 0. A negative number gives the digits of its magnitude, a fraction is dropped
// (-20.5 gives 2, 0), and NaN and the infinities give none. Nothing is worked out until the
// sequence is read, and every reading starts again from the number.
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

namespace Tovi {

class DigitSequence {
public:
    class Iterator {
    public:
        using value_type = double;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        double operator*() const { return digits_[next_] - '0'; }
        Iterator& operator++() {
            ++next_;
            return *this;
        }
        void operator++(int) { ++next_; }
        bool operator==(std::default_sentinel_t) const { return next_ == digits_.size(); }

    private:
        friend class DigitSequence;
        explicit Iterator(std::string digits) : digits_(std::move(digits)) {}

        std::string digits_;
        std::size_t next_ = 0;
    };

    explicit DigitSequence(double source) : source_(source) {}

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    double source_;
};

}  // namespace Tovi
