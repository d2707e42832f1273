#pragma once

// The GB18030 decoder lives in base/ (the settings store reads GBK texts too).
#include "base/gbk_decode.h"
