tamo_picture(questionMarkIcon)
tamo_picture(largeExpert FROM expert SIZE 280 RIM 0.8)
tamo_picture(smallExpert FROM expert SIZE 72 RIM 2)

tamo_picture(speechBubbleLeft)
tamo_picture(speechBubbleThought)
tamo_picture(speechBubbleUp)
tamo_picture(speechBubbleTrack FROM ../../controls/pictures/scrollBarPart FILL mutedText)
tamo_picture(speechBubbleThumb FROM ../../controls/pictures/scrollBarPart FILL step)

tamo_picture(bigPlay_up FROM bigPlay FILL ink MARK text)
tamo_picture(bigPlay_over FROM bigPlay FILL raisedOver MARK text)
tamo_picture(bigPlay_down FROM bigPlay FILL accentDown MARK text)
tamo_picture(bigPlay_disabled FROM bigPlay FILL ink MARK line)

# The button of an instruction that has been played is round, and that of a gallery instruction is square.
function(tamo_instruction_pictures name radius)
    set(states up over down disabled selected_up selected_over selected_down selected_disabled)
    set(fills "#8FA9B8" accentOver accentDown line text text text text)
    foreach(state fill IN ZIP_LISTS states fills)
        tamo_picture(${name}_${state} FROM instruction RADIUS ${radius} FILL ${fill})
    endforeach()
endfunction()
tamo_instruction_pictures(regularInstruction 6.5)
tamo_instruction_pictures(galleryInstruction 3)
tamo_picture(gallerySeparator)

# The buttons of a video's controls are white strokes that take the accent under the pointer. On the light
# chrome of the full screen they are dark strokes that take the step's blue.
function(tamo_video_control_pictures name)
    set(states up over down disabled)
    set(marks text accentOver accentDown line)
    set(marksOnChrome ink step accentShade mutedText)
    foreach(state mark markOnChrome IN ZIP_LISTS states marks marksOnChrome)
        tamo_picture(${name}_${state} FROM ${name} MARK ${mark})
        tamo_picture(${name}OnChrome_${state} FROM ${name} MARK ${markOnChrome})
    endforeach()
endfunction()
foreach(name videoPlay videoPause videoVolume videoFullScreen videoWindowed)
    tamo_video_control_pictures(${name})
endforeach()

# The scrub bar: its groove, and a thumb that keeps its light ring until it is held.
tamo_picture(scrubBarBackground)
tamo_picture(videoThumb_up FROM videoThumb FILL text MARK accent)
tamo_picture(videoThumb_over FROM videoThumb FILL text MARK accentOver)
tamo_picture(videoThumb_down FROM videoThumb FILL accentDown MARK text)
tamo_picture(videoThumb_disabled FROM videoThumb FILL line MARK line)
tamo_picture(dataTipShadow)

# In full screen the volume rises as a ramp, dark on the light chrome.
tamo_picture(videoVolumeRampTrack FROM videoVolumeRamp FILL line)
tamo_picture(videoVolumeRampLevel FROM videoVolumeRamp FILL ink)
