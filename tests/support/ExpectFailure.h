#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Failure.h"

// Checks in one line that a statement throws the given failure kind with exactly this message.
#define EXPECT_FAILURE(statement, FailureType, expectedMessage)                          \
    do {                                                                                 \
        try {                                                                            \
            statement;                                                                   \
            ADD_FAILURE() << #statement " did not fail";                                \
        } catch (const FailureType& failure) {                                           \
            EXPECT_EQ(failure.message(), std::string(expectedMessage));                  \
        } catch (const std::exception& other) {                                         \
            ADD_FAILURE() << #statement " failed with another kind: " << other.what();  \
        }                                                                                \
    } while (false)
