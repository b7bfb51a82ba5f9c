/* librQuorrelS: sediment loads routed down a reach network.
 *
 * Reads the reach file (in hydrological order) and the parameter file, and writes the load table.
 * File names are the address of the characters and their length (not zero-terminated; trailing
 * blanks dropped). Counts are passed by address. A call that writes no load table says why on
 * standard error and ends with the line "rQuorrelS: no load table written"; an earlier table of
 * that name is then left as it was (or removed when a write failed). */
#ifndef TARVO_RQUORRELS_H
#define TARVO_RQUORRELS_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

void rQuorrelS(const char* reachFile, int32_t reachFileLength, const char* paramFile, int32_t paramFileLength,
               const char* outFile, int32_t outFileLength,
               const int32_t* sources,    /* number of source values per reach */
               const int32_t* delivery);  /* number of delivery variables per reach */

typedef void (*rQuorrelSFunction)(const char*, int32_t, const char*, int32_t, const char*, int32_t,
                                     const int32_t*, const int32_t*);

#ifdef __cplusplus
}
#endif
#endif
