# The host's dialogs follow the numbering of the host year played: from 2003
# the document settings have no commands of their own and "Select Default
# Fonts" moves to 35372; the 2000 host opens "Set Pickups" by the command of
# "Music Options" and has no "Web Page Options".  The menus carry the numbers
# of the year (rebuilt when the version changes).
open ../../samples/sample-score.zdoc

version 0x09000000
hostdialogs
expect hostdialog 0 16016 "Apply Articulation"
expect hostdialog 2 16523 "Fit Music"
expect hostdialog 22 0 "Document Options"
expect hostdialog 37 0 "Text Inserts"
expect hostdialog 42 35372 "Select Default Fonts"
expect hostdialog 44 10023 "File Info"
menus
fails expect menu 4.4 "Document &Settings"
expect item 4.4 "Select &Default Fonts..." 35372
answer dialog "Select Default Fonts" press 2
menu "Select Default Fonts..."
# Commands this host lacks open nothing (an unanswered dialog fails).
post 11708
post 11711
post 11745
post 16514
command 35292

version 0x07000000
menus
expect menu 4.4 "Document &Settings"
expect item 4.4.0 "&Augmentation Dots..." 11733
expect item 4.5 "Select &Default Fonts..." 11708
post 35372

version 0x05000005
hostdialogs
expect hostdialog 0 16514 "Apply Articulation"
expect hostdialog 27 11722 "Music Options"
expect hostdialog 40 11722 "Set Pickups"
expect hostdialog 41 0 "Web Page Options"
answer dialog "Music Options" press 2
post 11722
answer dialog "Apply Articulation" press 2
post 16514
post 35327
menus
fails expect item 4.4.23 "Set Pic&kups..." 11722
