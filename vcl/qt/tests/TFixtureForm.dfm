object FixtureForm: TFixtureForm
  Left = 100
  Top = 80
  Width = 420
  Height = 360
  Caption = 'Fixture'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu
  ShowHint = True
  PixelsPerInch = 96
  TextHeight = 13
  OnResize = FormResize
  object paTop: TPanel
    Left = 0
    Top = 0
    Width = 412
    Height = 41
    Align = alTop
    Caption = 'Top panel'
    PopupMenu = PopupPanel
    TabOrder = 0
    object laName: TLabel
      Left = 8
      Top = 12
      Width = 31
      Height = 13
      Caption = '&Name'
      OnClick = laNameClick
      OnDblClick = laNameDblClick
    end
    object edName: TEdit
      Left = 48
      Top = 8
      Width = 121
      Height = 21
      Hint = 'Your name|The name the archive is made for'
      TabOrder = 0
      Text = 'Ann'
      OnChange = edNameChange
      OnKeyUp = edNameKeyUp
    end
    object edSecret: TEdit
      Left = 180
      Top = 8
      Width = 80
      Height = 21
      PasswordChar = '*'
      TabOrder = 1
    end
  end
  object book: TPageControl
    Left = 0
    Top = 41
    Width = 412
    Height = 250
    ActivePage = taFirst
    Align = alClient
    TabOrder = 1
    OnChange = bookChange
    object taFirst: TTabSheet
      Caption = 'First'
      object grChoice: TGroupBox
        Left = 8
        Top = 8
        Width = 185
        Height = 105
        Caption = 'Choice'
        TabOrder = 0
        object raOne: TRadioButton
          Left = 8
          Top = 20
          Width = 113
          Height = 17
          Caption = 'One'
          Checked = True
          TabOrder = 0
          OnClick = raClick
          OnDblClick = raDblClick
        end
        object raTwo: TRadioButton
          Left = 8
          Top = 44
          Width = 113
          Height = 17
          Caption = 'Two'
          TabOrder = 1
          OnClick = raClick
          OnDblClick = raDblClick
        end
      end
      object cbVerbose: TCheckBox
        Left = 208
        Top = 16
        Width = 97
        Height = 17
        Caption = 'Verbose'
        TabOrder = 1
        OnClick = cbVerboseClick
      end
      object buRun: TButton
        Left = 208
        Top = 48
        Width = 75
        Height = 25
        Caption = '&Run'
        TabOrder = 2
        OnClick = buRunClick
      end
      object btOk: TBitBtn
        Left = 208
        Top = 80
        Width = 75
        Height = 25
        TabOrder = 3
        Kind = bkOK
      end
    end
    object taSecond: TTabSheet
      Caption = 'Second'
      object laLogo: TLabel
        Left = 8
        Top = 8
        Width = 41
        Height = 39
        Caption = 'Nv'
        Font.Color = clYellow
        Font.Height = -32
        Font.Name = 'Symbol'
        Font.Style = []
        ParentFont = False
        Transparent = True
      end
      object edCount: TEdit
        Left = 8
        Top = 60
        Width = 49
        Height = 21
        TabOrder = 0
        Text = '4'
      end
      object udCount: TUpDown
        Left = 57
        Top = 60
        Width = 16
        Height = 21
        Associate = edCount
        Min = 1
        Max = 9
        Position = 4
        TabOrder = 1
      end
      object reLog: TRichEdit
        Left = 8
        Top = 90
        Width = 200
        Height = 60
        ReadOnly = True
        ScrollBars = ssVertical
        TabOrder = 2
        Lines.Strings = (
          'first line'
          'second line')
      end
      object dtDay: TDateTimePicker
        Left = 220
        Top = 8
        Width = 120
        Height = 21
        Date = 36000
        TabOrder = 3
        OnChange = dtDayChange
      end
    end
    object taThird: TTabSheet
      Caption = 'Lists'
      object hcFile: THeaderControl
        Left = 0
        Top = 0
        Width = 300
        Height = 20
        Sections = <
          item
            Text = 'Filename'
            Width = 120
          end
          item
            Text = 'Size'
            Width = 60
          end>
        OnSectionClick = hcFileSectionClick
      end
      object sgFile: TStringGrid
        Left = 0
        Top = 20
        Width = 300
        Height = 100
        ColCount = 2
        DefaultRowHeight = 18
        FixedCols = 0
        RowCount = 4
        Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goRowSelect]
        TabOrder = 0
        OnClick = sgFileClick
      end
      object lbNames: TListBox
        Left = 310
        Top = 0
        Width = 90
        Height = 60
        Items.Strings = (
          'alpha'
          'beta'
          'gamma')
        TabOrder = 1
        OnClick = lbNamesClick
      end
      object clTypes: TCheckListBox
        Left = 310
        Top = 70
        Width = 90
        Height = 60
        Items.Strings = (
          'ARJ'
          'ZIP')
        TabOrder = 2
      end
    end
    object taFourth: TTabSheet
      Caption = 'Pieces'
      object paSide: TPanel
        Left = 0
        Top = 0
        Width = 100
        Height = 222
        Align = alLeft
        TabOrder = 0
        object shLogo: TShape
          Left = 1
          Top = 1
          Width = 98
          Height = 40
          Align = alTop
          Brush.Color = clOlive
          Pen.Color = clYellow
        end
      end
      object spSide: TSplitter
        Left = 100
        Top = 0
        Width = 3
        Height = 222
        Cursor = crHSplit
        MinSize = 20
        ResizeStyle = rsUpdate
      end
      object imPicture: TImage
        Left = 110
        Top = 8
        Width = 20
        Height = 10
      end
      object dlFolders: TDirectoryListBox
        Left = 140
        Top = 8
        Width = 150
        Height = 100
        TabOrder = 1
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 291
    Width = 412
    Height = 19
    Align = alBottom
  end
  object MainMenu: TMainMenu
    Left = 300
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open'
        OnClick = Open1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
  end
  object PopupPanel: TPopupMenu
    Left = 340
    Top = 8
    OnPopup = PopupPanelPopup
    object Clear1: TMenuItem
      Caption = 'Clear'
      OnClick = Clear1Click
    end
  end
end
