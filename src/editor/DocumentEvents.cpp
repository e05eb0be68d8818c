/*
 * Hands out one shared signal source, made on first call.
 */
#include "editor/DocumentEvents.h"

DocumentEvents &DocumentEvents::instance()
{
    static DocumentEvents events;
    return events;
}
