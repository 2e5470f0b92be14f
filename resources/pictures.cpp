// The picture paths are constants in pictures.h; this file gives the resource library a source
// of its own beside the embedded files.
#include "pictures.h"
