/* libTARVOestuary2016: dilution factor and time result of one estuary (entry point TARVOestuary).
 *
 * Looks the estuary up by number in "EstuaryInputs2.csv" in the current directory and writes the
 * report "testuary.out" there; messages about bad input go to standard output. Every argument is
 * the address of a 4-byte value. D is -1 when the estuary is not in the table, no finite dilution
 * results, or the report cannot be written. */
#ifndef TARVO_TARVOESTUARY2016_H
#define TARVO_TARVOESTUARY2016_H
#ifdef __cplusplus
extern "C" {
#endif

void TARVOestuary(const float* number, /* estuary number */
                  const float* Q,      /* river flow */
                  const float* V,      /* volume */
                  const float* P,      /* tidal prism */
                  const float* b,      /* return-flow fraction; negative: computed from the flows */
                  float* D,            /* out: dilution factor, -1 when none */
                  float* R);           /* out: time result, hours */

typedef void (*TARVOestuaryFunction)(const float*, const float*, const float*, const float*, const float*,
                                     float*, float*);

#ifdef __cplusplus
}
#endif
#endif
