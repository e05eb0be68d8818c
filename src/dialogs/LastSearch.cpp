/*
 * Holds the one set of search settings, created on first use.
 */
#include "dialogs/LastSearch.h"

LastSearch &lastSearch()
{
    static LastSearch shared;
    return shared;
}
