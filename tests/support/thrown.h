#pragma once
// The error a piece of code throws, caught so that a test can look at it:
//
//     const auto e = zi::test::thrown<zi::rpc::Error>([&] { client.KargoVer(); });
//     ASSERT_TRUE(e);
//     EXPECT_EQ(e->kind(), zi::rpc::Error::Kind::Connection);
//
// Empty when the code returns; any other exception passes through to the test.
#include <optional>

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

} // namespace zi::test
