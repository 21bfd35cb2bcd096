#pragma once

namespace engine {

// Registers the UI components for prefab templates, with the values they read:
//
//   "Canvas":        sortingOrder, overrideSorting, sortingLayerId, sortingLayerName
//   "CanvasScaler":  referenceSize [w, h], scaleMode "fit" | "matchWidth" | "matchHeight"
//   "RectPlacement": anchorMin, anchorMax, pivot, anchoredPosition, size (each [x, y]);
//                    "anchors": "stretch" is anchorMin [0, 0], anchorMax [1, 1], size [0, 0]
//   "Image":         sprite (resource path), tint [r, g, b, a], pointerTarget, drawMode
//                    "simple" | "sliced" | "tiled", border [l, b, r, t] (else the manifest's),
//                    spritePixelScale, preserveAspect
//   "TextLabel":     term (a localization term, shown in the current language) with termArgs
//                    (texts for its places "{0}", "{1}", ...), or text (literal, for numbers);
//                    fontSize, minFontSize, bestFit, wrap, alignment ("topLeft", "top",
//                    "topRight", "left", "center", "right", "bottomLeft", "bottom",
//                    "bottomRight"), padding [l, b, r, t], tint, pointerTarget
//   "Button":        interactable, targetGraphic (path), normalTint, pressedTint, disabledTint
//   "InputField":    text, characterLimit, textLabel (path), placeholder (path), interactable
//   "ScrollView":    content (path), vertical, horizontal, verticalPosition, horizontalPosition
//   "Slider":        minValue, maxValue, wholeNumbers, value, fill (path), handle (path),
//                    interactable
//   "GroupOpacity":  opacity, interactable, blocksPointer
//
// Paths are from the prefab's root object ("bg/btnOK"). Registering again is harmless.
void RegisterUiComponentTypes();

}  // namespace engine
