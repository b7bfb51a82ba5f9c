/* libTarvoMod: the catchment driver. Runs the farm model for every land parcel of an input table
 * and writes four result tables and the log "tarvmod_test.txt" in the current directory, which
 * must also hold the lookup tables ("pelmor5.csv", "tarvo_tbl1.csv", "tarvo_tbl1b.csv",
 * "tarvo_tbl2.csv", "tarvo_tbl2b.csv", "tarvo_forestry.csv") and the farm model's "FrvTarvo.dat".
 * The farm model libFrvTarvo.so is loaded from the folder of this library.
 *
 * File names are passed as the address of the characters and their length (not zero-terminated;
 * trailing blanks and anything after a zero byte are dropped). Existing result tables are
 * replaced. Whether the run finished is told by the log: its last line is the time of operation. */
#ifndef TARVO_TARVOMOD_H
#define TARVO_TARVOMOD_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

void TarvoMod(const char* input, int32_t inputLength,      /* catchment input table */
              const char* result1, int32_t result1Length,  /* result tables 1..4 */
              const char* result2, int32_t result2Length, const char* result3, int32_t result3Length,
              const char* result4, int32_t result4Length);

typedef void (*TarvoModFunction)(const char*, int32_t, const char*, int32_t, const char*, int32_t,
                                 const char*, int32_t, const char*, int32_t);

#ifdef __cplusplus
}
#endif
#endif
