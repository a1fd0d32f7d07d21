# The suite's splash at start-up in the real host: a window of the class
# "ZeltoSplashCls" stands over the screen's upper right corner for about two
# seconds, then goes by itself.
version 0x0A000000
plugins
sleep 300
call user32.dll FindWindowA u32 "ZeltoSplashCls" null
fails expect result FindWindowA 0x00000000
screenshot splash.png screen
sleep 2500
call user32.dll FindWindowA u32 "ZeltoSplashCls" null
expect result FindWindowA 0x00000000
