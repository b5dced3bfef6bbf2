#pragma once

#include "base/enumeration.h"

namespace Engine {

/// What an input field accepts. It stands apart so that data bindings can name it without the field.
enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};
DESCRIBE_ENUM(InputContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
              Password, Pin, Custom)

}
