#pragma once
// The math library of the utility layer, whole: its static operations and its
// small value types. Include the part you need, or this for all of it.

#include "numeric/Buffer.h"
#include "numeric/Index.h"
#include "numeric/IntPair.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsGeometry.h"
#include "numeric/MathUtilsIndexing.h"
#include "numeric/MathUtilsPercent.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/MathUtilsTime.h"
#include "numeric/Range.h"
#include "numeric/RangeNullable.h"
#include "numeric/Tri.h"
