/* libhydOrderS: a reach table written in increasing sequence-number order; records of
 * four leading integers and n reals.
 *
 * File names are the address of the characters and their length (not zero-terminated; trailing
 * blanks dropped); counts by address. Notes (duplicate sequence numbers) go to standard error; a
 * call that writes no ordered table ends with the line
 * "hydOrderS: the reach table could not be ordered". */
#ifndef TARVO_HYDORDERS_H
#define TARVO_HYDORDERS_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

void hydOrderS(const char* inputFile, int32_t inputLength, const char* outputFile, int32_t outputLength,
               const int32_t* n); /* reals per record after the four leading integers */

typedef void (*hydOrderSFunction)(const char*, int32_t, const char*, int32_t, const int32_t*);

#ifdef __cplusplus
}
#endif
#endif
