/*
 * Adds the click event to the schema, after what Control declares there.
 */
#include "platform/ui/Button.h"

#include "platform/template/Schema.h"

void Button::Describe(Schema& schema) const {
    Control::Describe(schema);
    BIND_SIGNALS(onClick);
}
