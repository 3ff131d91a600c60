// Text arguments where a wchar_t holds 32 bits: characters that UTF-16
// cannot hold exist there and are refused. Where every wchar_t is a UTF-16
// unit (Windows) no such text exists, so this case is no part of that suite.
#include "ndx_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

static_assert(sizeof(wchar_t) == 4, "built only where a wchar_t holds 32 bits");

TEST(TextArguments, TextsThatUtf16CannotHoldAreRefused) {
    const wchar_t beyond[] = {L'a', static_cast<wchar_t>(0x110000), L'\0'};
    EXPECT_THROW(NDXxUtil::ToStringHandle(beyond), std::range_error);
    const wchar_t negative[] = {static_cast<wchar_t>(-1), L'\0'};
    EXPECT_THROW(NDXxUtil::ToStringHandle(negative), std::range_error);
}

} // namespace
