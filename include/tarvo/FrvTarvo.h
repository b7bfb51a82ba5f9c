/* libFrvTarvo: the farm nutrient-budget model, one farm scenario per call.
 *
 * Returns -1 when the run succeeded (N and P are written), 0 when the arguments or the farm were
 * refused or the run failed (N and P are left as they were). Message is a 256-byte buffer the
 * caller owns: byte 0 is the length of the text (0..255), the text follows; nothing is written
 * beyond it. The model reads its regional table file "FrvTarvo.dat" from the current directory
 * (TableSource 1 or more reads its tables from it; the file must be there in any case).
 * Not safe to call from two threads at once. */
#ifndef TARVO_FRVTARVO_H
#define TARVO_FRVTARVO_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif

int32_t TarvoFrv(int32_t Scenario,       /* 1 dairy, 2 sheep and beef, 3 hill sheep and beef,
                                            4 sheep and beef at the lowest stocking, 5 deer,
                                            0 from the animal numbers */
                 int32_t Region,         /* catchment region 1..15 */
                 int32_t SoilOrder,      /* soil order 1..14 */
                 int32_t Topography,     /* 1 flat, 2 rolling, 3 easy hill, 4 steep hill */
                 double Rainfall,        /* mm/yr, 400..6000 */
                 int32_t SoilDepth,      /* 1 deep, 2 soil matrix from 30 cm, 3 stony from 30 cm,
                                            4 stony from 15 cm */
                 double DairyCows,       /* cows/ha */
                 double Sheep,           /* head/ha */
                 double Beef,            /* head/ha */
                 double Deer,            /* head/ha */
                 double ExtraN,          /* fertiliser N, kg N/ha/yr, 0..400 */
                 double Supplement,      /* imported supplement, t DM/ha/yr, 0..5 */
                 int32_t SupplementType, /* 2 silage, otherwise hay */
                 int32_t TableSource,    /* 1 or more: regional tables from "FrvTarvo.dat";
                                            0 or less: the built-in tables */
                 double* NResult,        /* out: N loss, kg N/ha/yr */
                 double* PResult,        /* out: P loss, kg P/ha/yr */
                 uint8_t* Message);      /* out: 256 bytes, length byte then text */

typedef int32_t (*TarvoFrvFunction)(int32_t, int32_t, int32_t, int32_t, double, int32_t, double, double,
                                    double, double, double, double, int32_t, int32_t, double*, double*,
                                    uint8_t*);

#ifdef __cplusplus
}
#endif
#endif
