// All there is to a library of the simulated DIAdem: each ordinal jumps to the function that the
// host has entered for it, which finds the caller's arguments untouched.

extern "C" {
void* services[1000];
}

asm(".text\n"
    ".irp ordinal," KX9_ORDINALS
    "\n"
    ".globl _Service\\ordinal\n"
    "_Service\\ordinal: jmp *_services + 4 * \\ordinal\n"
    ".endr");
