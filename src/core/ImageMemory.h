#pragma once
// Pixel memory for large pictures. Guarantees: the image is null when it cannot be allocated; a
// picture of two megabytes or more lives in a mapping of its own, advised to use huge pages, so
// that the first write to a 40 MB canvas costs a few dozen page faults instead of ten thousand and
// the whole mapping goes back to the system when the last copy of the image is gone. Its pixels
// start as zeros (the kernel clears the pages); smaller pictures come from the heap, uncleared.
#include <QImage>

namespace quarlo {

// A `size` image in `format` (bytesPerLine as QImage's own: rows padded to 4 bytes).
QImage allocateImage(QSize size, QImage::Format format);
// Whether allocateImage gives `size` x `format` a mapping of its own (and so zeroed pixels).
bool allocatesMapping(QSize size, QImage::Format format);

} // namespace quarlo
