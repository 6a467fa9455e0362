#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace tamo {

/// Why something failed, in words that can be shown or traced.
struct Error {
    QString text;
};

/// A value, or the error that stands in its place. Result<> only tells success from failure.
template <typename Value = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(Value value)
        : m_outcome(std::move(value))
    {
    }
    Result(Error error)
        : m_outcome(std::move(error))
    {
    }

    explicit operator bool() const { return std::holds_alternative<Value>(m_outcome); }

    Value& operator*() { return std::get<Value>(m_outcome); }
    const Value& operator*() const { return std::get<Value>(m_outcome); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }

    const Error& error() const { return std::get<Error>(m_outcome); }

private:
    std::variant<Value, Error> m_outcome;
};

} // namespace tamo
