/* uintptr_t zh_call_checked(void* fn, const uintptr_t* args, int count,
 *                           int32_t* stackDelta, uint32_t* edxOut)
 * The 64-bit build's thunk (Windows x64 convention): the first four
 * arguments go in rcx, rdx, r8 and r9, every argument also has its slot on
 * the stack (the first four in the callee's home space), and the caller
 * removes them.  A wrong argument count therefore cannot move the stack here;
 * the delta is still measured and reported, so a callee that damages the
 * stack pointer is caught as in the 32-bit build. */
        .text
        .globl  zh_call_checked
zh_call_checked:
        pushq   %rbp
        movq    %rsp, %rbp
        pushq   %rbx
        pushq   %rsi
        pushq   %rdi
        pushq   %r12
        movq    %rcx, %r10              /* fn */
        movq    %rdx, %rsi              /* args */
        movslq  %r8d, %rcx              /* count */
        movq    %r9, %r12               /* stackDelta */
        movq    %rcx, %rax              /* room for max(count, 4) slots */
        cmpq    $4, %rax
        jge     1f
        movq    $4, %rax
1:      shlq    $3, %rax
        subq    %rax, %rsp
        andq    $-16, %rsp
        movq    %rsp, %rdi
        xorq    %rax, %rax
2:      cmpq    %rcx, %rax
        jge     3f
        movq    (%rsi,%rax,8), %rdx
        movq    %rdx, (%rsp,%rax,8)
        incq    %rax
        jmp     2b
3:      movq    0(%rsp), %rcx
        movq    8(%rsp), %rdx
        movq    16(%rsp), %r8
        movq    24(%rsp), %r9
        call    *%r10
        movq    %rsp, %rcx
        subq    %rdi, %rcx
        movl    %ecx, (%r12)
        movq    48(%rbp), %rbx          /* edxOut, the fifth argument */
        movl    %edx, (%rbx)
        leaq    -32(%rbp), %rsp
        popq    %r12
        popq    %rdi
        popq    %rsi
        popq    %rbx
        popq    %rbp
        ret
