#pragma once

#include <QString>
#include <optional>

namespace store {

// A step the rules can refuse. Either it produced its value, or nothing was written and
// `message` is the text for the caller to show (with the critical icon), or to replace
// by its own wording. Database failures are not refusals: they throw store::DbError after
// the step's transaction was rolled back.
template <typename T> struct Outcome {
    std::optional<T> value;
    QString message;

    static Outcome refused(const QString& text) { return {std::nullopt, text}; }
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

} // namespace store
