#pragma once
// The error a piece of code throws, caught so that a test can look at it:
//
//     const auto e = zi::test::thrown<zi::rpc::Error>([&] { client.KargoVer(); });
//     ASSERT_TRUE(e);
//     EXPECT_EQ(e->kind(), zi::rpc::Error::Kind::Connection);
//
// Empty when the code returns; any other exception passes through to the test. A test that looks at the
// error at once takes expectThrown, which fails the test when nothing was thrown and gives `none` instead.
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace zi::test {

template<class E, class F>
std::optional<E> thrown(F &&f)
{
    try {
        f();
    } catch (const E &e) {
        return e;
    }
    return std::nullopt;
}

template<class E, class F>
E expectThrown(F &&f, E none)
{
    std::optional<E> e = thrown<E>(std::forward<F>(f));
    if (!e)
        ADD_FAILURE() << "no error thrown";
    return e ? std::move(*e) : std::move(none);
}

} // namespace zi::test
