#pragma once
// Arrays declared by their upper bound, as the shared state describes them: an array with
// upper bound u has the elements 0 to u. An index outside the bounds raises
// OutOfBoundsException instead of touching memory that is not there.

#include "platform/failures.h"
#include "platform/text.h"

#include <array>
#include <cstddef>

template <class T, std::size_t Upper> class BoundedArray {
public:
    static constexpr Integer upperBound() { return static_cast<Integer>(Upper); }

    T& operator[](Integer i) { return m_items[checked(i)]; }
    const T& operator[](Integer i) const { return m_items[checked(i)]; }

    void fill(const T& v) { m_items.fill(v); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const BoundedArray&) const = default;

private:
    static std::size_t checked(Integer i)
    {
        if (i < 0 || i > upperBound())
            throw OutOfBoundsException(QStringLiteral("Index %1 außerhalb 0..%2").arg(i).arg(upperBound()));
        return static_cast<std::size_t>(i);
    }
    std::array<T, Upper + 1> m_items{};
};

template <class T, std::size_t UpperRow, std::size_t UpperCol> class BoundedMatrix {
public:
    static constexpr Integer upperRow() { return static_cast<Integer>(UpperRow); }
    static constexpr Integer upperColumn() { return static_cast<Integer>(UpperCol); }

    T& operator()(Integer r, Integer c) { return m_rows[r][c]; }
    const T& operator()(Integer r, Integer c) const { return m_rows[r][c]; }

    void fill(const T& v)
    {
        for (auto& row : m_rows)
            row.fill(v);
    }
    bool operator==(const BoundedMatrix&) const = default;

private:
    BoundedArray<BoundedArray<T, UpperCol>, UpperRow> m_rows{};
};
