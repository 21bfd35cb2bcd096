// Not compiled: what a model file that reaches for the renderer would look like.
#pragma once

#include <vector>

#include "game/board/model/WaterLayer.h"
#include "platform/render/Camera.h"
