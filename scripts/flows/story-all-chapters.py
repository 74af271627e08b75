"""Lays out story-all-chapters.script from one seeded run of the game.

    python3 scripts/flows/story-all-chapters.py build/default/app/game > scripts/flows/story-all-chapters.script.body

Each step replays the script so far (offline, --seed 1, the computer playing the first player) and
reads the screen dump to choose the next lines: a battle, the heals and revives before it, the
dialogs a menu entry opens, the chapter's end and the next chapter. It prints the lines to stdout;
the committed script adds its header and the victory screen's continue.
"""
import subprocess, sys, tempfile
GAME = sys.argv[1] if len(sys.argv) > 1 else 'build/default/app/game'
def run(script):
    d=tempfile.mkdtemp()
    subprocess.run([GAME,'--set','TimeManager.timeServerHost=127.0.0.1','--set','TimeManager.timeServerPort=9','--set','FightEngine.Player1Computer=1','--set','FightEngine.Difficulty=0','--data-dir',d],capture_output=True)
    open(d+'/s.script','w').write(script)
    r=subprocess.run([GAME,'--headless','--offline','--language','en','--seed','1','--data-dir',d,'--script',d+'/s.script'],capture_output=True,text=True)
    return r.returncode, r.stdout+r.stderr, d
lines=[]; t=0.0
def add(*ls):
    global t
    for l in ls:
        lines.append(l)
        if l.startswith('wait '): t+=float(l.split()[1])
def entry_checks():
    # Close what the menu's entry opens over the map: the no-connection dialog (past 200 s
    # offline) and one level-up dialog at a time, topmost first.
    while True:
        code,out,d=run('\n'.join(lines+['dump'])+'\n')
        if code!=0: print('FAIL', out[-2000:]); sys.exit(1)
        dl=[l for l in out.splitlines() if l.startswith('dialogs: ')][-1][len('dialogs: '):]
        top=dl.split(', ')[-1]
        if top=='InternetCheckPopup':
            add('expect-dialog InternetCheckPopup','press @InternetCheckPopup/Panel/CloseButton','wait 1')
        elif top=='LevelUpPopup':
            add('expect-dialog LevelUpPopup','press @LevelUpPopup/Panel/OkButton','wait 1')
        else:
            return
add('wait 15','expect-scene MainMenu','pointer-up Canvas/SplashScreen/TouchArea','wait 1',
    'press Canvas/MainScreen/StoryButton','wait 1','expect-screen StoryChapterSelectionScreen',
    'press Canvas/StoryChapterSelectionScreen/Chapters/ChapterButton1','press Canvas/StoryChapterSelectionScreen/ContinueButton','wait 1',
    'expect-screen TeamPickScreen',
    'pointer-up "Canvas/TeamPickScreen/Tiles/CharacterButton(Clone)[1]"',
    'pointer-up "Canvas/TeamPickScreen/Tiles/CharacterButton(Clone)[2]"',
    'pointer-up "Canvas/TeamPickScreen/Tiles/CharacterButton(Clone)[3]"',
    'press Canvas/TeamPickScreen/ContinueButton','wait 1','expect-screen StoryChapterProgressScreen')

def top_dialog():
    code,out,d=run('\n'.join(lines+['dump'])+'\n')
    if code!=0: print('FAIL', out[-2000:]); sys.exit(1)
    dl=[l for l in out.splitlines() if l.startswith('dialogs: ')][-1][len('dialogs: '):]
    return dl.split(', ')[-1], out
def restock():
    add('press Canvas/UpperBar/SettingsButton','wait 1','press @SettingsPopup/Panel/CheatsEntry','press @SettingsPopup/Panel/OkButton','wait 1',
        'press Canvas/CheatsPanel/Panel/ObtainCapsules','press Canvas/CheatsPanel/Panel/RestoreEnergy','press Canvas/CheatsPanel/Panel/Hide','wait 1')
def tend_team(out):
    bars=[l.split('"')[-2] for l in out.splitlines() if l.startswith('text Canvas/StoryChapterProgressScreen/TeamPanel/TeamCharacterHealthBar(Clone)/Label')]
    for i,label in enumerate(bars):
        if label=='Full health': continue
        add('press "Canvas/StoryChapterProgressScreen/TeamPanel/TeamCharacterHealthBar(Clone)[%d]"'%(i+1),'wait 1')
        top,_=top_dialog()
        if top in ('HealPopup','RevivePopup'):
            add('expect-dialog '+top,'press @%s/Panel/AcceptButton'%top,'wait 1')
        elif top!='none':
            add('press @%s/Panel/CloseButton'%top,'wait 1')
restock()
chapter=1
while chapter<=6:
    # probe: is the chapter over (its message shown) or is there a battle?
    code,out,d=run('\n'.join(lines+['dump'])+'\n')
    if code!=0: print('FAIL', out[-2000:]); sys.exit(1)
    if 'Chapter complete!' in out:
        add('expect-dialog MessageBoxPopup','expect-text @MessageBoxPopup/Panel/Title "Chapter complete!"','press @MessageBoxPopup/Panel/Button','wait 1',
            'expect-dialog RewardObtainedPopup','press @RewardObtainedPopup/Panel/AcceptButton','wait 1')
        if chapter<6:
            add('expect-dialog YesNoPopup','expect-text @YesNoPopup/Panel/Title "Next chapter"','press @YesNoPopup/Panel/YesButton','wait 2','expect-scene MainMenu')
            entry_checks()
            add('expect-screen StoryChapterProgressScreen')
            chapter+=1
            restock()
            print('chapter', chapter, 'at', t, file=sys.stderr)
            continue
        add('wait 1','expect-screen StoryVictoryScreen')
        break
    if 'Team defeated' in out or 'Game over' in out:
        print('DEFEATED at chapter',chapter); print(out[-3000:]); sys.exit(1)
    tend_team(out)
    add('press Canvas/StoryChapterProgressScreen/BattleButton','wait 3','expect-scene FendrelTrainingRoom','wait 25',
        'expect-dialog StoryModeEndPopup','press @StoryModeEndPopup/Panel/ContinueButton','wait 3',
        'expect-scene MainMenu')
    entry_checks()
print('\n'.join(lines))
