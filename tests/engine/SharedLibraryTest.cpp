/*
 * Checks that a library is opened by the first name in a list that loads, and that failures throw
 * errors naming what was sought.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/device/SharedLibrary.h"

using Engine::SharedLibrary;
using testing::AllOf;
using testing::HasSubstr;

/// The mathematics library's square root, as the header would declare it.
using Root = double (*)(double);

TEST(SharedLibraryTest, OpensTheFirstThatItFindsAndCallsWhatItFinds) {
    // The first name does not exist, so reaching sqrt proves that the second was tried.
    const SharedLibrary library{"libvessa-missing.so.1", "libm.so.6"};
    EXPECT_EQ(library.Find<Root>("sqrt")(16.0), 4.0);
}

TEST(SharedLibraryTest, WhatIsMissingIsNamed) {
    try {
        const SharedLibrary library{"libvessa-missing.so.1", "libvessa-missing.so.2"};
        FAIL() << "opened a library that is not there";
    } catch (const std::runtime_error& error) {
        // The message joins the names that were tried with "or" and keeps the system loader's own
        // words.
        EXPECT_THAT(error.what(), AllOf(HasSubstr("libvessa-missing.so.1 or libvessa-missing.so.2"),
                                        HasSubstr("cannot open shared object file")));
    }
    const SharedLibrary library{"libm.so.6"};
    EXPECT_THAT(
        [&] { library.Find<Root>("vessa_no_such_function"); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("libm.so.6"), HasSubstr("vessa_no_such_function"))));
}
