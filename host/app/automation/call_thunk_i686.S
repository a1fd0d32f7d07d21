/* uintptr_t zh_call_checked(void* fn, const uintptr_t* args, int count,
 *                           int32_t* stackDelta, uint32_t* edxOut)
 * Pushes count 32-bit arguments (last first), calls fn, and reports how far
 * the stack pointer moved across the call: 0 for a __stdcall function that
 * took exactly these arguments.  The stack is restored either way, so a
 * wrong argument count is reported instead of corrupting the caller. */
        .text
        .globl  _zh_call_checked
_zh_call_checked:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        movl    12(%ebp), %esi
        movl    16(%ebp), %ecx
        movl    %esp, %edi
1:      testl   %ecx, %ecx
        jz      2f
        decl    %ecx
        pushl   (%esi,%ecx,4)
        jmp     1b
2:      call    *8(%ebp)
        movl    %esp, %ecx
        subl    %edi, %ecx
        movl    %edi, %esp
        movl    20(%ebp), %ebx
        movl    %ecx, (%ebx)
        movl    24(%ebp), %ebx
        movl    %edx, (%ebx)
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
