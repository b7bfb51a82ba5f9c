/* libhydOrderP: a reach table written in increasing sequence-number order; records of
 * four leading integers, six reals and three arrays.
 *
 * File names are the address of the characters and their length (not zero-terminated; trailing
 * blanks dropped); counts by address. Notes (duplicate sequence numbers) go to standard error; a
 * call that writes no ordered table ends with the line
 * "hydOrderP: the reach table could not be ordered". */
#ifndef TARVO_HYDORDERP_H
#define TARVO_HYDORDERP_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

void hydOrderP(const char* inputFile, int32_t inputLength, const char* outputFile, int32_t outputLength,
               const int32_t* c1, const int32_t* c2, const int32_t* c3); /* lengths of the three arrays */

typedef void (*hydOrderPFunction)(const char*, int32_t, const char*, int32_t, const int32_t*, const int32_t*, const int32_t*);

#ifdef __cplusplus
}
#endif
#endif
