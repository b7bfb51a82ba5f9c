/* libgridmix: the land-use grid overlay and zone tally (entry point gridMix), under the control
 * file "gmix.txt" in the current directory, which names the rasters, lists and the zone table to
 * write. Both arguments are part of the call's form only and are not read. Notes and refusals go
 * to standard error; a call that ends without its zone table ends its message with
 * "; the overlay ends here". */
#ifndef TARVO_GRIDMIX_H
#define TARVO_GRIDMIX_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

void gridMix(const int32_t* first, const int32_t* second);

typedef void (*gridMixFunction)(const int32_t*, const int32_t*);

#ifdef __cplusplus
}
#endif
#endif
