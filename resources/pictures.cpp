// The picture and sound paths are constants in pictures.h and sounds.h; this file gives the
// resource library a source of its own beside the embedded files.
#include "pictures.h"

#include "sounds.h"
