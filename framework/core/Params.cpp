/*
 * Throws for the Get template when a value is missing or of another type.
 */
#include "framework/core/Params.h"

#include <stdexcept>

#include "platform/base/Format.h"

void Framework::Params::ThrowWrongParameter(size_t index, const std::type_info& wanted) {
    throw std::invalid_argument(Format("parameter {0} is not a {1}", index, ClassName(wanted)));
}
