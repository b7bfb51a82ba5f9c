// A libFrvTarvo.so that loads but has no TarvoFrv.
#include "platform/export.h"

TARVO_EXPORT int NotTheFarmModel() { return 0; }
