#pragma once

#include <stdexcept>

namespace tamo {

/// A base for a class of which the running player has exactly one object.
template <typename Derived>
class SoleInstance {
public:
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

    /// The living object. Throws when there is none.
    static Derived& instance()
    {
        if (!s_living)
            throw std::logic_error("No instance is alive");
        return static_cast<Derived&>(*s_living);
    }

protected:
    /// Throws the refusal while another object lives.
    explicit SoleInstance(const char* refusal)
    {
        if (s_living)
            throw std::logic_error(refusal);
        s_living = this;
    }
    ~SoleInstance() { s_living = nullptr; }

private:
    static inline SoleInstance* s_living = nullptr;
};

} // namespace tamo
